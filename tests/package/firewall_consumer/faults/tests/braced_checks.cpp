// Exits 0 when a Braced gives back the tolerance that it was made with.
#include "braced.h"

int main() {
  const Braced braced(0.25);
  return braced.tolerance() == 0.25 ? 0 : 1;
}
