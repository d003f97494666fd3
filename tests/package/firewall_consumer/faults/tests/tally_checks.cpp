// Exits 0 when a Tally adds what it is given and counts the reads of its
// total.
#include "tally.h"

int main() {
  Tally tally;
  tally.add(0x01020304);
  tally.add(-4);
  const bool added = tally.total() == 0x01020300;
  return added && tally.reads() == 1 ? 0 : 1;
}
