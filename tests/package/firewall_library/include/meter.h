#ifndef METER_H
#define METER_H

#include "mixed_export.h"

// Whether readings agree within a tolerance, and how many it compared; its
// unit builds its record with an aggregate's braces, each value by its
// place, which the layouts cannot move and keep.
class MIXED_EXPORT Meter {
 public:
  explicit Meter(double tolerance);
  ~Meter();
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;

  // Whether `a` and `b` differ by no more than the tolerance; counts it.
  bool agrees(double a, double b);
  // The comparisons made.
  int compared() const;

 private:
  struct State;
  State* state;
};

#endif
