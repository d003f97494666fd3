// Exits 0 when a Crowded counts its clicks and turns, as itself and through
// a reference to its base; names each wrong value.
#include <iostream>

#include "crowded.h"

int main() {
  bool ok = true;
  Crowded crowded;
  crowded.turn(0x0102);
  for (int i = 0; i < 3; ++i) {
    crowded.click();
  }
  const Dial& dial = crowded;
  if (crowded.clicks() != 3 || dial.angle() != 0x0102) {
    std::cerr << "clicks() gave " << crowded.clicks() << " and angle() " << dial.angle()
              << ", not 3 and " << 0x0102 << '\n';
    ok = false;
  }
  if (dial.reading() != 0x0102 + 3) {
    std::cerr << "reading() through its base gave " << dial.reading() << ", not " << 0x0102 + 3
              << '\n';
    ok = false;
  }
  return ok ? 0 : 1;
}
