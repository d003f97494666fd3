// Exits 0 when a Visible holds the value that it starts with.
#include "visible.h"

int main() {
  const Visible visible;
  return visible.value() == 8 ? 0 : 1;
}
