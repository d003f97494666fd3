// Checks a shapes::Polygon through its header alone, and exits 0 when every
// value comes back as stored; otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>

#include "shapes/polygon.h"

int main() {
  bool ok = true;
  shapes::Polygon polygon;
  const int xs[] = {0x01020304, -7, 250};
  for (const int x : xs) {
    polygon.add(x, -x);
  }
  const core::List<int> got = polygon.xs();
  if (polygon.size() != 3 || got.size() != 3) {
    std::cerr << "size() gave " << polygon.size() << " and xs() " << got.size()
              << " corners, not 3\n";
    return EXIT_FAILURE;
  }
  for (unsigned int i = 0; i < 3; ++i) {
    if (got.data()[i] != xs[i]) {
      std::cerr << "corner " << i << " has x " << got.data()[i] << ", not " << xs[i] << '\n';
      ok = false;
    }
  }
  return ok ? 0 : EXIT_FAILURE;
}
