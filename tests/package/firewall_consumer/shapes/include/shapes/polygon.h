#ifndef SHAPES_POLYGON_H
#define SHAPES_POLYGON_H

#include <memory>

#include "core/list.h"
#include "shapes/shapes_export.h"

namespace shapes {

// A polygon, its corners in the order added, kept in a record that its users
// never see. It cannot be copied.
class SHAPES_EXPORT Polygon {
 public:
  Polygon();
  ~Polygon();
  Polygon(const Polygon&) = delete;
  Polygon& operator=(const Polygon&) = delete;

  // Adds the corner (x, y).
  void add(int x, int y);
  // How many corners it has.
  unsigned int size() const;
  // The corners' x coordinates, in the order added.
  core::List<int> xs() const;

 private:
  struct Points;
  std::unique_ptr<Points> points;
};

}  // namespace shapes

#endif
