// Checks a scene::Node through its header alone, and exits 0 when every
// value comes back as stored; otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "scene/node.h"

int main() {
  bool ok = true;
  const std::string name = "a node named beyond a short string's buffer";
  scene::Node node(name);
  node.moveTo(0x01020304, -0x0506);
  if (node.name() != name) {
    std::cerr << "name() gave '" << node.name() << "', not '" << name << "'\n";
    ok = false;
  }
  if (node.x() != 0x01020304 || node.y() != -0x0506) {
    std::cerr << "moveTo(0x01020304, -0x0506) left it at (" << node.x() << ", " << node.y()
              << ")\n";
    ok = false;
  }
  if (node.kind() != "node" || node.area() != 0) {
    std::cerr << "a plain node is a '" << node.kind() << "' of area " << node.area()
              << ", not a 'node' of area 0\n";
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
