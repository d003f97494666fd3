// Exits 0 when a glass::Mirror holds the value that it starts with.
#include "mirror.h"

int main() {
  const glass::Mirror mirror;
  return mirror.value() == 4 ? 0 : 1;
}
