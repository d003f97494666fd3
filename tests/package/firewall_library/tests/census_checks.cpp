#include <iostream>

#include "census.h"

// Exits 0 when every reading is counted, the one beyond the limit rejected,
// and the mean taken of the others; names what went wrong.
int main() {
  Census census(10.0);
  census.add(2.0);
  census.add(4.0);
  census.add(12.0);
  int wrong = 0;
  if (census.readings() != 3 || census.rejected() != 1) {
    std::cerr << "counted " << census.readings() << " readings, " << census.rejected()
              << " rejected, not 3 and 1\n";
    ++wrong;
  }
  if (census.mean() != 3.0) {
    std::cerr << "the mean is " << census.mean() << ", not 3\n";
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
