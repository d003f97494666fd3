/*
 * Clamps each move into 0 to the range before storing it.
 */
#include "ui/slider.h"

#include <algorithm>

namespace ui {

class Slider::impl {
 public:
  explicit impl(int range) : range(range) {}
  int range;
  int position = 0;
};

Slider::Slider(int range) : pImpl(std::make_unique<impl>(range)) {}
// Defaulted here, where impl is complete, as unique_ptr needs to delete it.
Slider::~Slider() = default;
Slider::Slider(Slider&&) noexcept = default;
Slider& Slider::operator=(Slider&&) noexcept = default;

void Slider::move_to(int position) {
  // With a range of 100, 640 gives 100 and -5 gives 0.
  pImpl->position = std::max(0, std::min(position, pImpl->range));
}

int Slider::position() const { return pImpl->position; }

}  // namespace ui
