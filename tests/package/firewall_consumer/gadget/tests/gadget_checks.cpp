// Checks a Gadget through its header alone, its shared copies included, and
// exits 0 when every value comes back as stored; otherwise it names each
// wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "gadget.h"

int main() {
  bool ok = true;
  Gadget gadget("  a name longer than a short string's buffer  ");
  const Gadget copy = gadget;
  for (int i = 0; i < 0x0102; ++i) {
    gadget.use();
  }
  if (copy.uses() != 0x0102) {
    std::cerr << "a copy's uses() gave " << copy.uses() << ", not " << 0x0102 << '\n';
    ok = false;
  }
  gadget.rename(" renamed ");
  if (copy.name() != "renamed") {
    std::cerr << "a copy's name() gave '" << copy.name() << "', not 'renamed'\n";
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
