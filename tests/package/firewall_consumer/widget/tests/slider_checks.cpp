// Checks a ui::Slider through its header alone, moves included, and exits 0
// when every position comes back as held; otherwise it names each wrong one
// and exits 1.
#include <iostream>
#include <utility>

#include "ui/slider.h"

namespace {

bool expect(const char* what, int got, int wanted) {
  if (got == wanted) {
    return true;
  }
  std::cerr << what << " gave " << got << ", not " << wanted << "\n";
  return false;
}

}  // namespace

int main() {
  bool ok = true;
  ui::Slider slider(0x01020304);
  slider.move_to(640);
  ok &= expect("position()", slider.position(), 640);
  slider.move_to(-5);
  ok &= expect("position() below the range", slider.position(), 0);
  ui::Slider moved(std::move(slider));
  moved.move_to(0x7fffffff);
  ok &= expect("position() above the range, moved", moved.position(), 0x01020304);
  slider = std::move(moved);
  ok &= expect("position(), assigned", slider.position(), 0x01020304);
  return ok ? 0 : 1;
}
