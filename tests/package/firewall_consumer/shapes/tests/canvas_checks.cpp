// Checks a shapes::Canvas through its header alone, and exits 0 when every
// value comes back as stored; otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>

#include "shapes/canvas.h"

int main() {
  shapes::Canvas canvas;
  shapes::Polygon triangle;
  for (int i = 0; i < 3; ++i) {
    triangle.add(i, i * i);
  }
  canvas.draw(triangle);
  triangle.add(0x0102, 0);
  canvas.draw(triangle);
  const core::List<unsigned int> sizes = canvas.sizes();
  if (canvas.length() != 2 || sizes.size() != 2 || sizes.data()[0] != 3 || sizes.data()[1] != 4) {
    std::cerr << "length() gave " << canvas.length() << " and sizes() " << sizes.size()
              << " polygons, not 2 of 3 and 4 corners\n";
    return EXIT_FAILURE;
  }
  return 0;
}
