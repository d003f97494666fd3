#ifndef SHAPES_CANVAS_H
#define SHAPES_CANVAS_H

#include "core/list.h"
#include "shapes/polygon.h"
#include "shapes/shapes_export.h"

namespace shapes {

// A canvas that polygons are drawn on, kept in a record that its users never
// see. It cannot be copied.
class SHAPES_EXPORT Canvas {
 public:
  Canvas();
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Draws `polygon`, as it is now.
  void draw(const Polygon& polygon);
  // How many polygons were drawn.
  unsigned int length() const;
  // The corners of each polygon drawn, in the order drawn.
  core::List<unsigned int> sizes() const;

 private:
  struct Layers;
  Layers* layers;
};

}  // namespace shapes

#endif
