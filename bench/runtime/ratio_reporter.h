#ifndef HANDLE_BENCH_RATIO_REPORTER_H
#define HANDLE_BENCH_RATIO_REPORTER_H

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The report that the library's own flags ask for (--benchmark_format and the
// rest), unchanged. With the console format, a table follows it: for each
// case, the plain record's time and each form's, with its ratio to the plain
// record's. Other formats are read by programs, so nothing is added to them.
// Cases are named "<case>/<form>", and the plain record's form is "plain".
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  // A table with a row for each of `cases` that has a plain record's time and
  // a column for each of `forms`, both in the order given; "-" marks a form
  // with no time for the case.
  RatioReporter(std::vector<std::string> cases, std::vector<std::string> forms);

  // Hands the context to the library's display reporter; its result is that
  // reporter's.
  bool ReportContext(const Context& context) override;

  // Hands the runs to the display reporter, and keeps the real time of each
  // run of iterations that succeeded, in nanoseconds, by the run's name.
  void ReportRuns(const std::vector<Run>& runs) override;

  // Ends the display reporter's report, then, with the console format, prints
  // the table to its stream and flushes it.
  void Finalize() override;

 private:
  // Prints the table into `out`.
  void print_ratios(std::ostream& out) const;

  std::vector<std::string> cases_;
  std::vector<std::string> forms_;
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  bool for_people_;
  std::map<std::string, double> nanoseconds_;
};

#endif  // HANDLE_BENCH_RATIO_REPORTER_H
