// Exits 0 when a Peek holds the value that it starts with.
#include "peek.h"

int main() {
  const Peek peek;
  return peek.value() == 0x01020304 ? 0 : 1;
}
