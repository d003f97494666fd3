// Exits 0 when a Stash<int> gives the last value that it kept, and how many.
#include "stash.h"

int main() {
  Stash<int> stash;
  stash.keep(-5);
  stash.keep(0x01020304);
  return stash.last() == 0x01020304 && stash.kept() == 2 ? 0 : 1;
}
