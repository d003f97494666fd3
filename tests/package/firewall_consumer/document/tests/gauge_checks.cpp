// Checks a Gauge through its header alone, and exits 0 when its position,
// total, moves and percent come back as made; otherwise it names each wrong
// one and exits 1.
#include <cstdlib>
#include <iostream>

#include "gauge.h"

int main() {
  struct Case {
    int pages;
    int position;
    int percent;
  };
  // Each move, from the position that the one before left, and what it leaves.
  const Case cases[] = {{0x0102, 0x0102, 0x0102 * 100 / 0x010203},
                        {-0x0200, 0, 0},
                        {0x010203 + 5, 0x010203, 100},
                        {-0x0100, 0x010203 - 0x0100, (0x010203 - 0x0100) * 100 / 0x010203}};
  bool ok = true;
  Gauge gauge(0x010203);
  int moves = 0;
  for (const Case& c : cases) {
    gauge.advance(c.pages);
    ++moves;
    if (gauge.position() != c.position || gauge.percent() != c.percent) {
      std::cerr << "advance(" << c.pages << ") left it at " << gauge.position() << ", "
                << gauge.percent() << "%, not " << c.position << ", " << c.percent << "%\n";
      ok = false;
    }
  }
  if (gauge.total() != 0x010203 || gauge.moves() != moves) {
    std::cerr << "total() gave " << gauge.total() << " and moves() " << gauge.moves() << ", not "
              << 0x010203 << " and " << moves << '\n';
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
