#ifndef HANDLE_BENCH_DISCARDED_OUTPUT_H
#define HANDLE_BENCH_DISCARDED_OUTPUT_H

#include <iostream>

// Takes every character and keeps none, so that a line written to it costs
// only the stream's own work.
class DiscardingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
  std::streamsize xsputn(const char_type* /*s*/, std::streamsize n) override { return n; }
  int sync() override { return 0; }
};

// Sends std::cout to a DiscardingBuffer while it lives.
class DiscardedOutput {
 public:
  DiscardedOutput() : saved_(std::cout.rdbuf(&discard_)) {}
  ~DiscardedOutput() { std::cout.rdbuf(saved_); }
  DiscardedOutput(const DiscardedOutput&) = delete;
  DiscardedOutput& operator=(const DiscardedOutput&) = delete;
  DiscardedOutput(DiscardedOutput&&) = delete;
  DiscardedOutput& operator=(DiscardedOutput&&) = delete;

 private:
  DiscardingBuffer discard_;
  std::streambuf* saved_;
};

#endif  // HANDLE_BENCH_DISCARDED_OUTPUT_H
