// Checks a scene::Label through its header alone, as itself and through a
// reference to its base, and exits 0 when every value comes back as stored;
// otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "scene/label.h"

int main() {
  bool ok = true;
  const std::string name = "a label named beyond a short string's buffer";
  const std::string text = "a text longer than a short string's buffer";
  scene::Label label(name, "short");
  label.setText(text);
  label.setPoints(0x0102);
  label.moveTo(0x030405, -6);
  const scene::Node& node = label;
  if (node.name() != name || node.x() != 0x030405 || node.y() != -6) {
    std::cerr << "as a node, it is '" << node.name() << "' at (" << node.x() << ", " << node.y()
              << "), not '" << name << "' at (0x030405, -6)\n";
    ok = false;
  }
  if (label.text() != text || label.points() != 0x0102) {
    std::cerr << "it shows '" << label.text() << "' in " << label.points() << " points, not '"
              << text << "' in " << 0x0102 << '\n';
    ok = false;
  }
  const long area = static_cast<long>(text.size()) * 0x0102 * 0x0102;
  if (node.kind() != "label" || node.area() != area) {
    std::cerr << "through its base it is a '" << node.kind() << "' of area " << node.area()
              << ", not a 'label' of area " << area << '\n';
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
