// Exits 0 when an Unassigned holds the value that it starts with, and a copy
// of it holds the same.
#include "unassigned.h"

int main() {
  const Unassigned unassigned;
  const Unassigned copy(unassigned);
  return unassigned.value() == 4 && copy.value() == 4 ? 0 : 1;
}
