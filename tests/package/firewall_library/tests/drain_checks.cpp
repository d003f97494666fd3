#include <iostream>

#include "drain.h"

// Exits 0 when the level comes back as filled; names a wrong one.
int main() {
  Drain drain;
  for (const int amount : {3, 0x01020300, -4}) {
    drain.fill(amount);
  }
  if (drain.level() != 0x010202ff) {
    std::cerr << "level() gave " << drain.level() << ", not " << 0x010202ff << '\n';
    return 1;
  }
  return 0;
}
