// Exits 0 when a Tilt's inline tilt() gives the angle that its turns make,
// and its reading through its base is that angle negated; names each wrong
// value.
#include <iostream>

#include "tilt.h"

int main() {
  bool ok = true;
  Tilt tilt;
  tilt.turn(0x0102);
  tilt.turn(0x0304);
  if (tilt.tilt() != 0x0406) {
    std::cerr << "tilt() gave " << tilt.tilt() << ", not " << 0x0406 << '\n';
    ok = false;
  }
  const Dial& dial = tilt;
  if (dial.turns() != 2 || dial.reading() != -0x0406) {
    std::cerr << "turns() gave " << dial.turns() << " and reading() " << dial.reading()
              << ", not 2 and " << -0x0406 << '\n';
    ok = false;
  }
  return ok ? 0 : 1;
}
