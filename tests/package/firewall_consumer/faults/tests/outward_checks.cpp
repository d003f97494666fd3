// Exits 0 when an Outward holds the value that it starts with.
#include "outward.h"

int main() {
  const Outward outward;
  return outward.value() == 0x01020304 ? 0 : 1;
}
