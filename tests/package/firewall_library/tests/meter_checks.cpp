#include <iostream>

#include "meter.h"

// Exits 0 when readings within the tolerance agree, others do not, and each
// comparison is counted; names what went wrong.
int main() {
  Meter meter(0.5);
  int wrong = 0;
  if (!meter.agrees(1.0, 1.25) || meter.agrees(1.0, 2.0)) {
    std::cerr << "1.0 and 1.25 should agree within 0.5, and 1.0 and 2.0 not\n";
    ++wrong;
  }
  if (meter.compared() != 2) {
    std::cerr << "compared " << meter.compared() << " times, not 2\n";
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
