// Checks a ui::Widget through its header alone, copies and moves included,
// and exits 0 when every value comes back as stored; otherwise it names each
// wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "ui/widget.h"

namespace {

bool expect(const std::string& what, const std::string& got, const std::string& wanted) {
  if (got == wanted) {
    return true;
  }
  std::cerr << what << " gave '" << got << "', not '" << wanted << "'\n";
  return false;
}

}  // namespace

int main() {
  bool ok = true;
  ui::Widget widget("a title longer than a short string's buffer");
  widget.resize(0x01020304);
  widget.resize(640);
  ok &= expect("width()", std::to_string(widget.width()), "640");
  ok &= expect("resizes()", std::to_string(widget.resizes()), "2");

  // A copy is a widget of its own.
  ui::Widget copy(widget);
  copy.resize(1024);
  ok &= expect("the copy's describe()", copy.describe(),
               "a title longer than a short string's buffer: 1024 (wide)");
  ok &= expect("the original's describe()", widget.describe(),
               "a title longer than a short string's buffer: 640 (narrow)");
  ui::Widget assigned("other");
  assigned = copy;
  copy.resize(-5);
  ok &= expect("an assigned copy's width()", std::to_string(assigned.width()), "1024");

  // The record moves, and a widget moved from may be assigned to again.
  ui::Widget moved(std::move(copy));
  ok &= expect("a moved widget's width()", std::to_string(moved.width()), "0");
  copy = widget;
  ok &= expect("a widget moved from, then assigned, width()", std::to_string(copy.width()), "640");
  return ok ? 0 : EXIT_FAILURE;
}
