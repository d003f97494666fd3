// Exits 0 when a Skew's inline skew() gives the number of its turns, and its
// reading through its base is its angle times them; names each wrong value.
#include <iostream>

#include "skew.h"

int main() {
  bool ok = true;
  Skew skew;
  for (int i = 0; i < 3; ++i) {
    skew.turn(0x0102);
  }
  if (skew.skew() != 3) {
    std::cerr << "skew() gave " << skew.skew() << ", not 3\n";
    ok = false;
  }
  const Dial& dial = skew;
  if (dial.angle() != 3 * 0x0102 || dial.reading() != 9 * 0x0102) {
    std::cerr << "angle() gave " << dial.angle() << " and reading() " << dial.reading() << ", not "
              << 3 * 0x0102 << " and " << 9 * 0x0102 << '\n';
    ok = false;
  }
  return ok ? 0 : 1;
}
