// What the hidden record costs: each case runs through a Handle, through the
// two forms that a user might pick instead (the record behind a
// std::unique_ptr, OwningHandle, and the record kept in place, InPlaceHandle),
// and on a plain record of the same two fields in plain sight. The run ends
// with a table of each form's time over the plain record's.
//
// Built three times, each with HANDLE_BENCH_BUILD naming how the forms' units
// are built and linked, the suffix of its case names: "" where every
// operation is an out-of-line call into a separately compiled unit; "_lto",
// where the units and this file are optimised together at link time; and
// "_shared", where every operation is a call into a shared library. Each
// takes Google Benchmark's own flags, and its reports are the library's.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Handle.h"
#include "discarded_output.h"
#include "in_place_handle.h"
#include "owning_handle.h"

namespace {

// How the forms are built, in the names of their cases.
constexpr const char* kBuild = HANDLE_BENCH_BUILD;

// Each form's name in the cases and in the table, with the build's suffix.
std::string form_name(const char* form) { return std::string(form) + kBuild; }
constexpr std::array<const char*, 3> kForms = {"handle", "owning", "in_place"};

// The same two fields as the hidden record, in plain sight.
struct PlainBody {
  int value;
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  float extra;
};
constexpr float kInitialExtra = 1.1F;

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

// The same for a form whose constructor and destructor make and release
// the record.
template <typename Form>
// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void ChangeReadForm(benchmark::State& state) {
  const DiscardedOutput quiet;
  Form form;
  benchmark::DoNotOptimize(form);
  int n = 0;
  for (auto _ : state) {
    form.change(n);
    benchmark::ClobberMemory();
    n = form.read() ^ 1;
  }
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

template <typename Form>
// cppcheck-suppress constParameterCallback ; the loop over `state` mutates it
void LifeForm(benchmark::State& state) {
  const DiscardedOutput quiet;
  int n = 0;
  for (auto _ : state) {
    Form form;
    form.change(n);
    n = form.read() ^ 1;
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
// the rest), unchanged. With the console format, a table follows it: for each
// case, the plain record's time and each form's, with its ratio to the plain
// record's. Other formats are read by programs, so nothing is added to them.
// Cases are named "<case>/<form>".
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
  // One line of the table, into `out`.
  template <typename... Fields>
  static void print_line(std::ostream& out, const char* format, Fields... fields) {
    constexpr std::size_t kLineCapacity = 160;  // wider than any line of the table
    std::array<char, kLineCapacity> line{};
    std::snprintf(line.data(), line.size(), format, fields...);
    out << line.data();
  }

  void print_ratios(std::ostream& out) const {
    print_line(out, "\n%-12s %10s", "case", "plain ns");
    for (const char* form : kForms) {
      print_line(out, " %18s %8s", (form_name(form) + " ns").c_str(), "ratio");
    }
    out << "\n";
    for (const char* name : {"change_read", "life"}) {
      const auto plain = nanoseconds_.find(std::string(name) + "/plain");
      if (plain == nanoseconds_.end()) {
        continue;
      }
      print_line(out, "%-12s %10.2f", name, plain->second);
      for (const char* form : kForms) {
        const auto measured = nanoseconds_.find(std::string(name) + "/" + form_name(form));
        if (measured == nanoseconds_.end()) {
          print_line(out, " %18s %8s", "-", "-");
        } else {
          print_line(out, " %18.2f %8.2f", measured->second, measured->second / plain->second);
        }
      }
      out << "\n";
    }
    out << std::flush;
  }

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  bool for_people_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

BENCHMARK(ChangeReadHandle)->Name("change_read/" + form_name("handle"));
BENCHMARK_TEMPLATE(ChangeReadForm, OwningHandle)->Name("change_read/" + form_name("owning"));
BENCHMARK_TEMPLATE(ChangeReadForm, InPlaceHandle)->Name("change_read/" + form_name("in_place"));
BENCHMARK(ChangeReadPlain)->Name("change_read/plain");
BENCHMARK(LifeHandle)->Name("life/" + form_name("handle"));
BENCHMARK_TEMPLATE(LifeForm, OwningHandle)->Name("life/" + form_name("owning"));
BENCHMARK_TEMPLATE(LifeForm, InPlaceHandle)->Name("life/" + form_name("in_place"));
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
