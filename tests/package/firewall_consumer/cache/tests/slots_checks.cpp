// Checks a kv::Slots<int> through its header alone, and its copies, which
// must each hold values of their own, and exits 0 when every value comes
// back as put; otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>

#include "slots.h"

int main() {
  bool ok = true;
  kv::Slots<int> slots(3);
  slots.put(0, 0x01020304);
  slots.put(2, -7);
  kv::Slots<int> copy(slots);
  copy.put(0, 5);
  kv::Slots<int> assigned(1);
  assigned = slots;
  slots.put(2, 9);
  if (slots.get(0) != 0x01020304 || slots.get(1) != 0 || slots.get(2) != 9) {
    std::cerr << "the slots hold " << slots.get(0) << ", " << slots.get(1) << ", " << slots.get(2)
              << ", not " << 0x01020304 << ", 0, 9\n";
    ok = false;
  }
  if (copy.get(0) != 5 || copy.get(2) != -7) {
    std::cerr << "the copy holds " << copy.get(0) << " and " << copy.get(2) << ", not 5 and -7\n";
    ok = false;
  }
  if (assigned.count() != 3 || assigned.get(0) != 0x01020304 || assigned.get(2) != -7) {
    std::cerr << "the assigned copy holds " << assigned.count() << " slots, " << assigned.get(0)
              << " first and " << assigned.get(2) << " last, not 3, " << 0x01020304 << " and -7\n";
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
