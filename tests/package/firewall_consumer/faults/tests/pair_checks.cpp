// Exits 0 when a Pair holds the value that it starts with.
#include "pair.h"

int main() {
  const Pair pair;
  return pair.value() == 4 ? 0 : 1;
}
