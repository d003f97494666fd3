/*
 * Builds one ShapePrivate and hands it to Node, so name, place and size share a record, which
 * d_func() casts back to its own type.
 */
#include "scene/shape.h"

#include <string>

#include "shape_p.h"

namespace scene {

ShapePrivate::ShapePrivate(const std::string& named, int wide, int high)
    : NodePrivate(named), width(wide), height(high) {}

Shape::Shape(const std::string& name, int width, int height)
    : Node(*new ShapePrivate(name, width, height)) {}

Shape::~Shape() = default;

void Shape::resize(int width, int height) {
  SCENE_D(Shape);
  d->width = width;
  d->height = height;
  ++d->resizes;
}

int Shape::width() const {
  SCENE_D(const Shape);
  return d->width;
}

int Shape::height() const {
  SCENE_D(const Shape);
  return d->height;
}

std::string Shape::kind() const { return "shape"; }

long Shape::area() const {
  SCENE_D(const Shape);
  // Widening first lets 100000 by 100000 give 10000000000 where long has 64 bits.
  return static_cast<long>(d->width) * d->height;
}

}  // namespace scene
