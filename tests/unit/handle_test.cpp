#include "Handle.h"

#include <gtest/gtest.h>

#include <climits>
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

class HandleRoundTrip : public HandleTest, public testing::WithParamInterface<int> {};

TEST_P(HandleRoundTrip, ChangeThenReadYieldsTheValue) {
  handle.initialize();
  handle.change(GetParam());
  EXPECT_EQ(handle.read(), GetParam());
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
