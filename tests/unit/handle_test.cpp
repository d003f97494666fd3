#include "Handle.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>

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

TEST_F(HandleTest, ReadAfterInitializeYieldsZero) {
  handle.initialize();
  EXPECT_EQ(handle.read(), 0);
  handle.cleanup();
}

// What the record holds, read from the block that initialize() was handed.
// Users of Handle cannot know this layout, and this test knows it only because
// it checks the record's own definition: exactly two 32-bit fields, `value`
// then `extra`. The caller checks the block's size first, so a record of any
// other shape fails rather than being misread.
struct RecordContents {
  std::int32_t value;
  std::uint32_t extra_bits;
  float extra;
};

RecordContents contents_of(const trace::Block& record) {
  const auto* bytes = static_cast<const unsigned char*>(record.address);
  RecordContents contents{};
  std::memcpy(&contents.value, bytes, sizeof contents.value);
  std::memcpy(&contents.extra_bits, bytes + sizeof contents.value, sizeof contents.extra_bits);
  std::memcpy(&contents.extra, &contents.extra_bits, sizeof contents.extra);
  return contents;
}

constexpr std::size_t kRecordSize = sizeof(std::int32_t) + sizeof(std::uint32_t);
// 1.1 rounded to the nearest IEEE 754 single: 1.10000002384185791015625.
constexpr std::uint32_t kExtraBits = 0x3F8CCCCDU;

class HandleRoundTrip : public HandleTest, public testing::WithParamInterface<int> {};

TEST_P(HandleRoundTrip, ChangeThenReadYieldsTheValue) {
  handle.initialize();
  handle.change(GetParam());
  EXPECT_EQ(handle.read(), GetParam());
  handle.cleanup();
}

// `extra` is 1.1 from initialize() on, whatever `value` goes through.
TEST_P(HandleRoundTrip, ChangeAndReadLeaveExtraAlone) {
  trace::start();
  handle.initialize();
  trace::stop();
  const trace::Block record = trace::last_allocation();
  ASSERT_EQ(record.size, kRecordSize) << "the record must be two 32-bit fields";

  const auto expect_record = [&](std::int32_t value, const char* after) {
    const RecordContents contents = contents_of(record);
    EXPECT_EQ(contents.value, value) << "value, after " << after;
    EXPECT_EQ(contents.extra_bits, kExtraBits)
        << "extra reads as " << contents.extra << " after " << after << ", not 1.1F";
  };
  expect_record(0, "initialize");
  handle.change(GetParam());
  expect_record(GetParam(), "change");
  static_cast<void>(handle.read());
  expect_record(GetParam(), "read");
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
  for (int life = 1; life <= 2; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    EXPECT_EQ(traced([&] {
                handle.initialize();
                handle.change(life);
                handle.read();
                handle.cleanup();
              }),
              one_life);
  }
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
