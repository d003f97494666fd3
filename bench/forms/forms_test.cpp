// The forms that the benchmarks weigh against Handle must do what a Handle's
// life does, or the comparison would not be fair: a life writes the line once
// and flushes it before the record goes, and the value round-trips. Where the
// record lives differs: the owning form allocates it and releases it, the
// in-place form allocates nothing.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "in_place_handle.h"
#include "owning_handle.h"
#include "trace.h"

namespace {

// Routes std::cout into the trace for the length of each test.
class ComparisonForm : public testing::Test {
 protected:
  void SetUp() override { saved_ = std::cout.rdbuf(&out_); }
  void TearDown() override {
    trace::stop();
    std::cout.rdbuf(saved_);
  }

  // Takes one `Form` through a life: the value it reads first, then after
  // each change, and the trace of the whole life, `expected_trace`.
  template <typename Form>
  static void expect_life(const char* expected_trace) {
    constexpr std::array<int, 4> kValues = {INT_MIN, -1, 1, INT_MAX};
    std::array<int, kValues.size() + 1> read{};
    trace::start();
    {
      Form form;
      read[0] = form.read();
      for (std::size_t i = 0; i < kValues.size(); ++i) {
        form.change(kValues[i]);
        read[i + 1] = form.read();
      }
    }
    trace::stop();
    EXPECT_EQ(read[0], 0) << "read right after construction";
    for (std::size_t i = 0; i < kValues.size(); ++i) {
      EXPECT_EQ(read[i + 1], kValues[i]) << "read after change(" << kValues[i] << ")";
    }
    EXPECT_EQ(std::string(trace::text()), expected_trace);
  }

 private:
  trace::RecordingBuffer out_{""};
  std::streambuf* saved_ = nullptr;
};

TEST_F(ComparisonForm, OwningHandleAllocatesItsRecordAndFlushesTheLineBeforeReleasingIt) {
  expect_life<OwningHandle>("[allocate]Deleting smile...\n[flush][release]");
}

TEST_F(ComparisonForm, InPlaceHandleAllocatesNothingAndFlushesTheLine) {
  expect_life<InPlaceHandle>("Deleting smile...\n[flush]");
}

}  // namespace
