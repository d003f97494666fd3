// Exits 0 when a Shallow holds the value that it starts with.
#include "shallow.h"

int main() {
  const Shallow shallow;
  return shallow.value() == 3 ? 0 : 1;
}
