#ifndef SCENE_SHAPE_P_H
#define SCENE_SHAPE_P_H

// The record of a Shape, for the library's units alone: a Node's record with
// the shape's size.
#include <string>

#include "node_p.h"
#include "scene/shape.h"
#include "scene_export.h"

namespace scene {

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wreorder"
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wreorder"
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wreorder"
#endif
class SCENE_NO_EXPORT ShapePrivate : public NodePrivate {
 public:
  ShapePrivate(const std::string& named, int wide, int high);

 public:
 public:
 public:
 public:
 public:
 public:
 public:
  long resizes = 0;
 public:
  int height;
 public:
  int width;
 public:
 public:
 public:
};

}  // namespace scene

#endif
