#include <iostream>

#include "glance.h"

// Exits 0 when both counts come back as set; names a wrong one.
int main() {
  Glance glance;
  glance.set(0x01020304, -0x0506);
  int wrong = 0;
  if (glance.first() != 0x01020304) {
    std::cerr << "first() gave " << glance.first() << ", not " << 0x01020304 << '\n';
    ++wrong;
  }
  if (glance.second() != -0x0506) {
    std::cerr << "second() gave " << glance.second() << ", not " << -0x0506 << '\n';
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
