// Exits 0 when an Exposed holds the value that it starts with.
#include "exposed.h"

int main() {
  const Exposed exposed;
  return exposed.value() == 6 ? 0 : 1;
}
