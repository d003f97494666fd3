#ifndef SCENE_SHAPE_H
#define SCENE_SHAPE_H

#include <string>

#include "scene/node.h"
#include "scene/scene_global.h"
#include "scene_export.h"

namespace scene {

class ShapePrivate;

// A node with a width and a height. It holds nothing of its own: its record,
// a ShapePrivate, is the one that Node holds.
class SCENE_EXPORT Shape : public Node {
 public:
  // A shape named `name`, `width` by `height`.
  Shape(const std::string& name, int width, int height);
  ~Shape() override;

  void resize(int width, int height);
  int width() const;
  int height() const;

  // "shape".
  std::string kind() const override;
  // Its width times its height.
  long area() const override;

 private:
  SCENE_DECLARE_PRIVATE(Shape)
};

}  // namespace scene

#endif
