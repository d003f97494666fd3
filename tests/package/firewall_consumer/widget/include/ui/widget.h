#ifndef UI_WIDGET_H
#define UI_WIDGET_H

#include <memory>
#include <string>

#include "ui/widget_export.h"

namespace ui {

// A widget with a title and a width, kept in a record that its users never
// see. A copy is a widget of its own; a widget moved from may only be
// assigned to or destroyed.
class Widget {
 public:
  // A widget titled `title`, 0 wide.
  UI_WIDGET_EXPORT explicit Widget(const std::string& title);
  UI_WIDGET_EXPORT ~Widget();
  // A copy has a record of its own, equal to the other's.
  UI_WIDGET_EXPORT Widget(const Widget& other);
  UI_WIDGET_EXPORT Widget& operator=(const Widget& other);
  // The record moves; `other` is left with none.
  UI_WIDGET_EXPORT Widget(Widget&& other) noexcept;
  UI_WIDGET_EXPORT Widget& operator=(Widget&& other) noexcept;

  // Makes the widget `width` wide; a negative width counts as 0.
  UI_WIDGET_EXPORT void resize(int width);
  // Its width.
  UI_WIDGET_EXPORT int width() const;
  // How many times it was resized, at most 127.
  UI_WIDGET_EXPORT int resizes() const;
  // "TITLE: WIDTH (narrow|wide)".
  UI_WIDGET_EXPORT std::string describe() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace ui

#endif
