#ifndef SCENE_NODE_P_H
#define SCENE_NODE_P_H

// The record of a Node, for the library's units alone: never installed. The
// record of each class derived from Node derives from it.
#include <string>

#include "scene/node.h"
#include "scene_export.h"

namespace scene {

class SCENE_NO_EXPORT NodePrivate {
 public:
  explicit NodePrivate(const std::string& named);
  virtual ~NodePrivate();
  NodePrivate(const NodePrivate&) = delete;
  NodePrivate& operator=(const NodePrivate&) = delete;

  std::string name;
  int x = 0;
  int y = 0;
};

}  // namespace scene

#endif
