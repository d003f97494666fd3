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
#include <iostream>
#include <string>
#include <vector>

#include "Handle.h"
#include "discarded_output.h"
#include "in_place_handle.h"
#include "owning_handle.h"
#include "ratio_reporter.h"

namespace {

// How the forms are built, in the names of their cases.
constexpr const char* kBuild = HANDLE_BENCH_BUILD;

// Each form's name in the cases and in the table, with the build's suffix.
std::string form_name(const std::string& form) { return form + kBuild; }

// The forms that this benchmark times, each with its cases below, in the
// order of the table's columns. Not the build-cost list
// (bench/build_cost/build_cost_forms.cmake), which holds the exposed form as
// well: that form is weighed for what its header costs the build, and is not
// timed here.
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
  std::vector<std::string> forms(kForms.begin(), kForms.end());
  for (std::string& form : forms) {
    form = form_name(form);
  }
  RatioReporter reporter({"change_read", "life"}, forms);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
