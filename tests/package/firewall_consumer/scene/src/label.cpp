/*
 * Splits a label's state over two records: name and place in Node's, text and points in its own
 * Impl.
 */
#include "scene/label.h"

#include <string>

namespace scene {

// The label's own record, beside the one that Node holds.
struct Label::Impl {
  explicit Impl(const std::string& shown);

  std::string text;
  int points = 12;
};

Label::Impl::Impl(const std::string& shown) : text(shown) {}

Label::Label(const std::string& name, const std::string& text) : Node(name), impl(new Impl(text)) {}

Label::~Label() = default;

void Label::setText(const std::string& text) { impl->text = text; }

std::string Label::text() const { return impl->text; }

void Label::setPoints(int points) { impl->points = points; }

int Label::points() const { return impl->points; }

std::string Label::kind() const { return "label"; }

long Label::area() const {
  // Five characters at 12 points give 5 * 12 * 12 = 720; size() counts bytes, so a multibyte
  // character counts more than once.
  return static_cast<long>(impl->text.size()) * impl->points * impl->points;
}

}  // namespace scene
