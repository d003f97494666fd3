/*
 * Keeps corners as parallel x and y vectors plus a count, which add() must grow together.
 */
#include "shapes/polygon.h"

#include <vector>

namespace shapes {

// The record: fields named as the list's operations are.
struct Polygon::Points {
  std::vector<int> data;
  std::vector<int> ys;
  // Counts the calls to add(), so it equals either vector's length.
  unsigned int size = 0;
};

Polygon::Polygon() : points(new Points) {}

Polygon::~Polygon() = default;

void Polygon::add(int x, int y) {
  points->data.push_back(x);
  points->ys.push_back(y);
  ++points->size;
}

unsigned int Polygon::size() const { return points->size; }

core::List<int> Polygon::xs() const {
  core::List<int> xs;
  for (const int x : points->data) {
    xs.push(x);
  }
  return xs;
}

}  // namespace shapes
