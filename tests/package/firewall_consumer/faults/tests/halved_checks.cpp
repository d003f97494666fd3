// Exits 0 when a Halved holds the value that it starts with, and keeps it
// when another is assigned to it.
#include "halved.h"

int main() {
  Halved halved;
  const Halved other;
  halved = other;
  return halved.value() == 3 ? 0 : 1;
}
