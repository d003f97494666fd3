// Exits 0 when an Implicit holds the value that it starts with. It never
// destroys one, whose destructor would not compile here.
#include "implicit.h"

int main() {
  const Implicit* implicit = new Implicit;
  return implicit->value() == 2 ? 0 : 1;
}
