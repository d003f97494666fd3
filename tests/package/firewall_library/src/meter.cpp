/*
 * Compares two readings by their absolute gap, counting each comparison whatever its result.
 */
#include "meter.h"

struct Meter::State {
  double tolerance;
  int compared = 0;
};

// The brace fills tolerance, the first field; compared keeps its 0.
Meter::Meter(double tolerance) : state(new State{tolerance}) {}

Meter::~Meter() { delete state; }

bool Meter::agrees(double a, double b) {
  ++state->compared;
  double gap = a > b ? a - b : b - a;
  return gap <= state->tolerance;
}

int Meter::compared() const { return state->compared; }
