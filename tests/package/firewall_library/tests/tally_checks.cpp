#include <iostream>

#include "tally.h"

// Exits 0 when a copy shares its tally's record until it changes, and each
// keeps its own total; names what went wrong.
int main() {
  Tally tally;
  tally.add(3);
  Tally copy = tally;
  int wrong = 0;
  if (!copy.shares(tally) || copy.total() != 3) {
    std::cerr << "a copy gave " << copy.total() << (copy.shares(tally) ? "" : ", not shared")
              << ", not 3, shared\n";
    ++wrong;
  }
  copy.add(4);
  if (copy.shares(tally) || copy.total() != 7 || tally.total() != 3) {
    std::cerr << "after a change, the copy gave " << copy.total() << " and the tally "
              << tally.total() << ", not 7 and 3, apart\n";
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
