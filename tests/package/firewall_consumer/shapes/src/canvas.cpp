/*
 * Keeps the corner count of each polygon drawn, not the polygon itself, so corners added to it
 * later leave earlier entries as they were.
 */
#include "shapes/canvas.h"

#include <vector>

#include "shapes/shapes_namespace.h"

SHAPES_BEGIN_NAMESPACE

struct Canvas::Layers {
  std::vector<unsigned int> corners;
  unsigned int length = 0;
};

Canvas::Canvas() : layers(new Layers) {}

Canvas::~Canvas() { delete layers; }

void Canvas::draw(const Polygon& polygon) {
  layers->corners.push_back(polygon.size());
  // Must rise with each push, since length() reads this rather than corners.size().
  ++layers->length;
}

unsigned int Canvas::length() const { return layers->length; }

core::List<unsigned int> Canvas::sizes() const {
  core::List<unsigned int> sizes;
  for (const unsigned int corners : layers->corners) {
    sizes.push(corners);
  }
  return sizes;
}

SHAPES_END_NAMESPACE
