// Exits 0 when a Reach holds the value that its record starts with, which it
// reads from the library's private header: a client that the record's
// every change compiles again.
#include "../src/reach_p.h"
#include "reach.h"

int main() {
  const Reach reach;
  return reach.value() == ReachRecord().value ? 0 : 1;
}
