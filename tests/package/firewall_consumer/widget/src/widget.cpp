/*
 * Forwards Widget's calls to a heap record that each widget owns alone. Copying clones the record,
 * while moving hands over the pointer and leaves the source null.
 */
#include "ui/widget.h"

#include <string>
#include <utility>

namespace ui {

// The record: a class with its own constructor and operations, nested types,
// a static member, a bit-field, an array and a function pointer. Only this
// unit knows it.
class Widget::Impl {
 public:
  enum class Shape { kNarrow, kWide };
  struct Border {
    int thickness = 1;
    char style = '-';
  };
  using Scale = int (*)(int);

  explicit Impl(std::string title) : title_(std::move(title)), width_(0), resizes_(0) {}

  // A width of 799 is narrow, 800 wide.
  Shape shape() const { return width_ < kWideFrom ? Shape::kNarrow : Shape::kWide; }
  void resize(int width);
  int width() const { return width_; }
  int resizes() const { return static_cast<int>(resizes_); }
  const std::string& title() const { return title_; }

 private:
  static constexpr int kWideFrom = 800;
  static int clamp(int width) { return width < 0 ? 0 : width; }

  std::string title_;
  int width_;
  unsigned resizes_ : 7;
  Border border_;
  int history_[4] = {};
  Scale scale_ = &Impl::clamp;
};

void Widget::Impl::resize(int width) {
  history_[resizes_ % 4] = width_;
  // With clamp() and a thickness of 1, -5 gives 0 and 640 stays 640.
  width_ = scale_(width) * border_.thickness;
  // Seven bits hold at most 127, so another increment would wrap the count to 0.
  if (resizes_ < 127) {
    ++resizes_;
  }
}

Widget::Widget(const std::string& title) : impl(new Impl(title)) {}

// Defaulted here because unique_ptr can delete Impl only where that type is complete.
Widget::~Widget() = default;

Widget::Widget(const Widget& other) : impl(new Impl(*other.impl)) {}

Widget& Widget::operator=(const Widget& other) {
  // A widget moved from has no record to assign into, so it gets a new one.
  if (impl) {
    *impl = *other.impl;
  } else {
    impl.reset(new Impl(*other.impl));
  }
  return *this;
}

Widget::Widget(Widget&& other) noexcept = default;

Widget& Widget::operator=(Widget&& other) noexcept = default;

void Widget::resize(int width) { impl->resize(width); }

int Widget::width() const { return impl->width(); }

int Widget::resizes() const { return impl->resizes(); }

std::string Widget::describe() const {
  const char* shape = impl->shape() == Impl::Shape::kWide ? "wide" : "narrow";
  return impl->title() + ": " + std::to_string(impl->width()) + " (" + shape + ")";
}

}  // namespace ui
