// Checks a scene::Shape through its header alone, as itself and through a
// reference to its base, and exits 0 when every value comes back as stored;
// otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "scene/shape.h"

int main() {
  bool ok = true;
  const std::string name = "a shape named beyond a short string's buffer";
  scene::Shape shape(name, 3, 4);
  shape.moveTo(-0x0708, 0x090a0b0c);
  shape.resize(0x0102, 0x030405);
  const scene::Node& node = shape;
  if (node.name() != name || node.x() != -0x0708 || node.y() != 0x090a0b0c) {
    std::cerr << "as a node, it is '" << node.name() << "' at (" << node.x() << ", " << node.y()
              << "), not '" << name << "' at (-0x0708, 0x090a0b0c)\n";
    ok = false;
  }
  if (shape.width() != 0x0102 || shape.height() != 0x030405) {
    std::cerr << "resize(0x0102, 0x030405) left it " << shape.width() << " by " << shape.height()
              << '\n';
    ok = false;
  }
  if (node.kind() != "shape" || node.area() != 0x0102L * 0x030405L) {
    std::cerr << "through its base it is a '" << node.kind() << "' of area " << node.area()
              << ", not a 'shape' of area " << 0x0102L * 0x030405L << '\n';
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
