#ifndef SCENE_NODE_H
#define SCENE_NODE_H

#include <memory>
#include <string>

#include "scene/scene_global.h"
#include "scene_export.h"

namespace scene {

class NodePrivate;

// A named node of a scene, at a place, exported whole. The base of the
// scene's classes: it holds the one pointer to the record, and a derived
// class hands it a record of its own type, derived from NodePrivate. It
// cannot be copied.
class SCENE_EXPORT Node {
 public:
  // A plain node named `name`, at (0, 0).
  explicit Node(const std::string& name);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name() const;
  // Moves it to (x, y).
  void moveTo(int x, int y);
  int x() const;
  int y() const;

  // What it is, as each class names its nodes: "node" for a plain one.
  virtual std::string kind() const;
  // The area that it covers: none for a plain node.
  virtual long area() const;

 protected:
  // A node whose record is `dd`, made by a derived class, which it owns.
  explicit Node(NodePrivate& dd);

  std::unique_ptr<NodePrivate> d_ptr;

 private:
  SCENE_DECLARE_PRIVATE(Node)
};

}  // namespace scene

#endif
