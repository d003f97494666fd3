/*
 * Stores a node's name and place in one record, which d_ptr owns and the accessors reach as d.
 */
#include "scene/node.h"

#include <string>

#include "node_p.h"

namespace scene {

NodePrivate::NodePrivate(const std::string& named) : name(named) {}

// Virtual, so deleting through d_ptr also destroys a derived record's part.
NodePrivate::~NodePrivate() = default;

Node::Node(const std::string& name) : d_ptr(new NodePrivate(name)) {}

// Takes ownership: dd must come from new, since d_ptr deletes it.
Node::Node(NodePrivate& dd) : d_ptr(&dd) {}

Node::~Node() = default;

std::string Node::name() const {
  SCENE_D(const Node);
  return d->name;
}

void Node::moveTo(int x, int y) {
  SCENE_D(Node);
  d->x = x;
  d->y = y;
}

int Node::x() const {
  SCENE_D(const Node);
  return d->x;
}

int Node::y() const {
  SCENE_D(const Node);
  return d->y;
}

std::string Node::kind() const { return "node"; }

long Node::area() const { return 0; }

}  // namespace scene
