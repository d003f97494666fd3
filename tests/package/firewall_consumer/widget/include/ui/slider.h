#ifndef UI_SLIDER_H
#define UI_SLIDER_H

#include <experimental/propagate_const>
#include <memory>

#include "ui/slider_export.h"

namespace ui {

// A slider's position within its range, as cppreference writes the
// technique: the pointer in std::experimental::propagate_const, so that a
// const slider reaches its record as const. It moves, and does not copy.
class SLIDER_EXPORT Slider {
 public:
  // A slider from 0 to `range`, at 0.
  explicit Slider(int range);
  ~Slider();
  // The record moves; `other` may only be assigned to or destroyed.
  Slider(Slider&& other) noexcept;
  Slider& operator=(Slider&& other) noexcept;

  // Moves to `position`, held within the range.
  void move_to(int position);
  // Its position.
  int position() const;

 private:
  class impl;
  std::experimental::propagate_const<std::unique_ptr<impl>> pImpl;
};

}  // namespace ui

#endif
