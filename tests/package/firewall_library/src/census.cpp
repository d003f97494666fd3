/*
 * Counts each reading but totals only those within the limit, and works the mean out on demand.
 */
#include "census.h"

struct Census::Counts {
  double limit;
  int readings;
  int rejected;
  double total;
};

// Designated initialisers, which g++ and clang take before C++20 too.
Census::Census(double limit)
    : counts(new Counts{.limit = limit, .readings = 0, .rejected = 0, .total = 0.0}) {}

Census::~Census() { delete counts; }

void Census::add(double value) {
  ++counts->readings;
  // A value equal to the limit is kept.
  if (value > counts->limit) {
    ++counts->rejected;
  } else {
    counts->total += value;
  }
}

int Census::readings() const { return counts->readings; }

int Census::rejected() const { return counts->rejected; }

double Census::mean() const {
  // With a limit of 10, readings 2, 4 and 12 keep two with a total of 6, so the mean is 3.
  int kept = counts->readings - counts->rejected;
  return kept == 0 ? 0.0 : counts->total / kept;
}
