#ifndef SCENE_SHAPE_P_H
#define SCENE_SHAPE_P_H

// The record of a Shape, for the library's units alone: a Node's record with
// the shape's size.
#include <string>

#include "node_p.h"
#include "scene/shape.h"
#include "scene_export.h"

namespace scene {

class SCENE_NO_EXPORT ShapePrivate : public NodePrivate {
 public:
  ShapePrivate(const std::string& named, int wide, int high);

  int width;
  int height;
  long resizes = 0;
};

}  // namespace scene

#endif
