#include "Handle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "trace.h"

namespace {

// Routes the standard streams into the trace for the length of each test, so
// that what a Handle writes, and when, can be seen beside what it allocates.
class HandleTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_out_ = std::cout.rdbuf(&out_);
    saved_err_ = std::cerr.rdbuf(&err_);
    saved_log_ = std::clog.rdbuf(&err_);
  }

  void TearDown() override {
    trace::stop();
    std::cout.clear();
    std::cout.rdbuf(saved_out_);
    std::cerr.rdbuf(saved_err_);
    std::clog.rdbuf(saved_log_);
  }

  // Logs what happens during one call, as a string that assertions can own.
  template <typename Call>
  static std::string traced(Call call) {
    trace::start();
    call();
    trace::stop();
    return std::string(trace::text());
  }

  Handle handle;

 private:
  trace::RecordingBuffer out_{""};
  trace::RecordingBuffer err_{"[stderr]"};
  std::streambuf* saved_out_ = nullptr;
  std::streambuf* saved_err_ = nullptr;
  std::streambuf* saved_log_ = nullptr;
};

// initialize() sets the value itself: the record's block holds the trace's
// fill when initialize() is handed it, not the zeros of fresh memory.
TEST_F(HandleTest, ReadAfterInitializeYieldsZero) {
  trace::start();
  handle.initialize();
  trace::stop();
  ASSERT_NE(trace::last_allocation().address, nullptr) << "initialize must allocate the record";
  EXPECT_EQ(handle.read(), 0);
  handle.cleanup();
}

// The 32 bits at offset `at` of the record's block.
std::uint32_t bits_at(const trace::Block& record, std::size_t at) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, static_cast<const unsigned char*>(record.address) + at, sizeof bits);
  return bits;
}

// The offsets at which the 32-bit pattern `bits` stands in the record's
// block, at a 32-bit field's alignment. Users of Handle cannot know the
// record's layout, and this test does not rely on it either: it finds a field
// by what the field must hold, so that a record that gains, loses or reorders
// fields is read as well as this one.
std::vector<std::size_t> offsets_of(const trace::Block& record, std::uint32_t bits) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at + sizeof bits <= record.size; at += alignof(std::uint32_t)) {
    if (bits_at(record, at) == bits) {
      offsets.push_back(at);
    }
  }
  return offsets;
}

std::uint32_t bits_of(std::int32_t n) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &n, sizeof bits);
  return bits;
}

// 1.1 rounded to the nearest IEEE 754 single: 1.10000002384185791015625.
constexpr std::uint32_t kExtraBits = 0x3F8CCCCDU;

class HandleRoundTrip : public HandleTest, public testing::WithParamInterface<int> {};

TEST_P(HandleRoundTrip, ChangeThenReadYieldsTheValue) {
  handle.initialize();
  handle.change(GetParam());
  EXPECT_EQ(handle.read(), GetParam());
  handle.cleanup();
}

// `extra` is 1.1 from initialize() on, whatever `value` goes through, and
// change() stores the value in the record itself.
TEST_P(HandleRoundTrip, ChangeAndReadLeaveExtraAlone) {
  trace::start();
  handle.initialize();
  trace::stop();
  const trace::Block record = trace::last_allocation();
  const std::vector<std::size_t> extra_at = offsets_of(record, kExtraBits);
  ASSERT_FALSE(extra_at.empty()) << "after initialize, no field of the record holds 1.1F";

  const auto expect_extra = [&](const char* after) {
    for (const std::size_t at : extra_at) {
      EXPECT_EQ(bits_at(record, at), kExtraBits)
          << "the field at offset " << at << " no longer holds 1.1F after " << after;
    }
  };
  handle.change(GetParam());
  expect_extra("change");
  EXPECT_FALSE(offsets_of(record, bits_of(GetParam())).empty())
      << "the record does not hold the value after change";
  static_cast<void>(handle.read());
  expect_extra("read");
  handle.cleanup();
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfInt, HandleRoundTrip,
                         testing::Values(INT_MIN, INT_MIN + 1, -1, 0, 1, 2, INT_MAX - 1, INT_MAX));

TEST_F(HandleTest, LastChangeWins) {
  handle.initialize();
  for (const int n : {7, INT_MIN, 42, INT_MAX, -3}) {
    handle.change(n);
  }
  EXPECT_EQ(handle.read(), -3);
  EXPECT_EQ(handle.read(), -3) << "read must not disturb the value";
  handle.cleanup();
}

// The line is written and flushed before the record is released, and a Handle
// taken through two lives allocates and releases one record in each.
TEST_F(HandleTest, EachLifeAllocatesOneRecordAndFlushesTheLineBeforeReleasingIt) {
  const std::string one_life = "[allocate]Deleting smile...\n[flush][release]";
  // The life goes into the message rather than a SCOPED_TRACE, whose
  // thread-local stack makes GoogleTest start a watcher thread on Windows:
  // with one, this program crashed at exit under wine, now and then.
  for (int life = 1; life <= 2; ++life) {
    EXPECT_EQ(traced([&] {
                handle.initialize();
                handle.change(life);
                handle.read();
                handle.cleanup();
              }),
              one_life)
        << "life " << life;
  }
}

// cleanup() does not look at the stream: when the line cannot be written,
// the record is released all the same.
TEST_F(HandleTest, CleanupReleasesTheRecordWhenTheStreamHasFailed) {
  std::cout.setstate(std::ios_base::badbit);
  EXPECT_EQ(traced([&] {
              handle.initialize();
              handle.cleanup();
            }),
            "[allocate][release]")
      << "a failed stream takes no text, and the record must still be released";
}

TEST_F(HandleTest, AllocationFailurePassesThroughAndLeavesTheLiveRecordAsItWas) {
  handle.initialize();
  handle.change(42);
  const std::string log = traced([&] {
    trace::fail_next_allocation();
    EXPECT_THROW(handle.initialize(), std::bad_alloc);
  });
  EXPECT_EQ(log, "") << "a failed initialize must write nothing and release nothing";
  EXPECT_EQ(handle.read(), 42);
  EXPECT_EQ(traced([&] { handle.cleanup(); }), "Deleting smile...\n[flush][release:older]")
      << "cleanup must release the record that was live before the failure";
}

}  // namespace
