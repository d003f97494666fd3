/*
 * Forwards each reporting call to the library's display reporter and, on the way, stores run times
 * in a map keyed by run name. Finalize() reads that map once the runs are in, so a time reaches
 * the table only if its run's name is exactly a case, a slash and a form.
 */
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// One line of the table, into `out`.
template <typename... Fields>
void print_line(std::ostream& out, const char* format, Fields... fields) {
  constexpr std::size_t kLineCapacity = 160;  // wider than any line of the table
  std::array<char, kLineCapacity> line{};
  // Output past 159 characters is cut off, not written beyond the array.
  std::snprintf(line.data(), line.size(), format, fields...);
  out << line.data();
}

}  // namespace

// The cast reads display_, so display_ must stay declared before for_people_.
RatioReporter::RatioReporter(std::vector<std::string> cases, std::vector<std::string> forms)
    : cases_(std::move(cases)),
      forms_(std::move(forms)),
      display_(benchmark::CreateDefaultDisplayReporter()),
      for_people_(dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr) {}

bool RatioReporter::ReportContext(const Context& context) {
  return display_->ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  display_->ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
      // The multipliers are units per second: 2.5 us becomes 2.5 * 1e9 / 1e6 = 2500 ns. A later
      // run of the same name replaces the earlier time.
      nanoseconds_[run.benchmark_name()] =
          run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
          benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
}

void RatioReporter::Finalize() {
  display_->Finalize();
  if (for_people_) {
    print_ratios(display_->GetOutputStream());
  }
}

void RatioReporter::print_ratios(std::ostream& out) const {
  print_line(out, "\n%-12s %10s", "case", "plain ns");
  for (const std::string& form : forms_) {
    print_line(out, " %18s %8s", (form + " ns").c_str(), "ratio");
  }
  out << "\n";
  for (const std::string& name : cases_) {
    const auto plain = nanoseconds_.find(name + "/plain");
    // Without a plain time there is no divisor, so the whole row is dropped.
    if (plain == nanoseconds_.end()) {
      continue;
    }
    print_line(out, "%-12s %10.2f", name.c_str(), plain->second);
    const std::string prefix = name + "/";
    for (const std::string& form : forms_) {
      const auto measured = nanoseconds_.find(prefix + form);
      if (measured == nanoseconds_.end()) {
        // Same widths as the numeric cells, so later columns stay aligned.
        print_line(out, " %18s %8s", "-", "-");
      } else {
        print_line(out, " %18.2f %8.2f", measured->second, measured->second / plain->second);
      }
    }
    out << "\n";
  }
  out << std::flush;
}
