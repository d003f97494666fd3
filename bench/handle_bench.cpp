// What the hidden record costs: each case runs once through a Handle and once
// on a plain record of the same two fields in plain sight, and the run ends
// with a table of the Handle case's time over its plain counterpart's.
//
// Built three times, each with HANDLE_BENCH_VARIANT naming its build of
// Handle: "handle", where every operation is an out-of-line call into a
// separately compiled unit; "handle_lto", where the Handle unit and this file
// are optimised together at link time; and "handle_shared", where every
// operation is a call into a shared library. Each takes Google Benchmark's own
// flags, and its reports are the library's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "Handle.h"

namespace {

// The build of Handle under test, in the names of its cases.
constexpr const char* kHandleCase = HANDLE_BENCH_VARIANT;

// The same two fields as the hidden record, in plain sight.
struct PlainBody {
  int value;
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  float extra;
};
constexpr float kInitialExtra = 1.1F;

// Takes every character and keeps none, so the line costs only the stream's
// own work.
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

 private:
  DiscardingBuffer discard_;
  std::streambuf* saved_;
};

// One change and one read per iteration; each read feeds the next change, and
// the record's memory is clobbered between them, so neither can be dropped.
// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void ChangeReadHandle(benchmark::State& state) {
  const DiscardedOutput quiet;
  Handle handle;
  handle.initialize();
  benchmark::DoNotOptimize(handle);
  int n = 0;
  for (auto _ : state) {
    handle.change(n);
    benchmark::ClobberMemory();
    n = handle.read() ^ 1;
  }
  handle.cleanup();
}

// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void ChangeReadPlain(benchmark::State& state) {
  PlainBody body{0, kInitialExtra};
  benchmark::DoNotOptimize(body);
  int n = 0;
  for (auto _ : state) {
    body.value = n;
    benchmark::ClobberMemory();
    n = body.value ^ 1;
  }
}

// One whole life per iteration, the line going to a buffer that discards it.
// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void LifeHandle(benchmark::State& state) {
  const DiscardedOutput quiet;
  int n = 0;
  for (auto _ : state) {
    Handle handle;
    handle.initialize();
    handle.change(n);
    n = handle.read() ^ 1;
    handle.cleanup();
  }
  benchmark::DoNotOptimize(n);
}

// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void LifePlain(benchmark::State& state) {
  const DiscardedOutput quiet;
  int n = 0;
  for (auto _ : state) {
    PlainBody body{0, kInitialExtra};
    benchmark::DoNotOptimize(body);
    body.value = n;
    benchmark::ClobberMemory();
    n = body.value ^ 1;
    std::cout << "Deleting smile..." << std::endl;
  }
  benchmark::DoNotOptimize(n);
}

// The report that the library's own flags ask for (--benchmark_format and
// the rest), unchanged. With the console format, each Handle case's time over
// its plain counterpart's follows it; other formats are read by programs, so
// nothing is added to them. Cases are named "<case>/<variant>".
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  RatioReporter()
      : display_(benchmark::CreateDefaultDisplayReporter()),
        for_people_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
        nanoseconds_[run.benchmark_name()] =
            run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
            benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
  }

  void Finalize() override {
    display_->Finalize();
    if (for_people_) {
      print_ratios(display_->GetOutputStream());
    }
  }

 private:
  void print_ratios(std::ostream& out) const {
    constexpr std::size_t kLineCapacity = 128;  // wider than any line of the table
    std::array<char, kLineCapacity> line{};
    std::snprintf(line.data(), line.size(), "\n%-12s %-14s %14s %14s %8s\n", "case", "variant",
                  "variant ns", "plain ns", "ratio");
    out << line.data();
    for (const char* name : {"change_read", "life"}) {
      const auto variant = nanoseconds_.find(std::string(name) + "/" + kHandleCase);
      const auto plain = nanoseconds_.find(std::string(name) + "/plain");
      if (variant == nanoseconds_.end() || plain == nanoseconds_.end()) {
        continue;
      }
      std::snprintf(line.data(), line.size(), "%-12s %-14s %14.2f %14.2f %8.2f\n", name,
                    kHandleCase, variant->second, plain->second, variant->second / plain->second);
      out << line.data();
    }
    out << std::flush;
  }

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  bool for_people_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

BENCHMARK(ChangeReadHandle)->Name(std::string("change_read/") + kHandleCase);
BENCHMARK(ChangeReadPlain)->Name("change_read/plain");
BENCHMARK(LifeHandle)->Name(std::string("life/") + kHandleCase);
BENCHMARK(LifePlain)->Name("life/plain");

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
