// Exits 0 when a Leak holds the value that it starts with.
#include "leak.h"

int main() {
  const Leak leak;
  return leak.value() == 1 ? 0 : 1;
}
