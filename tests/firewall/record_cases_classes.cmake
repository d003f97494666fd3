# Records that are real classes, read by their qualified names: rows of
# record_case() (check_record_reader.cmake), each compiled as written and in
# each layout with strict warnings; RUN rows store values and read them back.
# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR, then the options.

# A class's implementation record as the pimpl idiom writes it: a
# constructor with member initialisers (in reordered, out of the fields'
# order: the layout's pragma keeps -Wreorder quiet), inline members, a
# std::string, a nested enum and struct, the copy deleted.
record_case(impl [=[
#include <memory>
#include <string>
#include <utility>

class Widget {
 public:
  explicit Widget(std::string name);
  ~Widget();
  int size() const;
  bool busy() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

]=] [=[struct Widget::Impl {
  enum class Mode : int { Idle, Busy };
  struct Extent {
    int w = 0;
    int h = 0;
  };

  explicit Impl(std::string n) : name(std::move(n)), mode(Mode::Busy), extent{3, 4} {}
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() = default;

  int area() const { return extent.w * extent.h; }
  bool busy() const noexcept { return mode == Mode::Busy; }

  std::string name;
  Mode mode;
  Extent extent;
};]=] [=[

Widget::Widget(std::string name) : impl(new Impl(std::move(name))) {}
Widget::~Widget() = default;
int Widget::size() const { return impl->area() + static_cast<int>(impl->name.size()); }
bool Widget::busy() const { return impl->busy(); }

int main() {
  Widget w("abc");
  return w.size() == 15 && w.busy() ? 0 : 1;
}
]=]
  TRUE 17 "name mode extent" "std::string name\nMode mode\nExtent extent" ""
  NAME Widget::Impl RUN
  HEAD "struct Widget::Impl"
  ITEMS [=[
type:Mode:public:
type:Extent:public:
function:Impl:public:inline_body
function:Impl:public:deleted
function:operator=:public:deleted
function:~Impl:public:defaulted
function:area:public:inline_body
function:busy:public:inline_body
data:name:public:
data:mode:public:
data:extent:public:]=])

# Namespaces, an inline one among them, around the record; a local class
# of the same name in a function, and others in an anonymous namespace and
# an 'extern "C"' block, which the name does not reach.
record_case(namespaces [=[
#include <cstring>

void local() {
  struct Body {
    int local_only;
  };
  Body b{};
  (void)b;
}

extern "C" {
struct CBody {
  int c;
};
}

namespace {
struct Body {
  int unnamed_only;
};
}  // namespace

namespace app::detail {
inline namespace v1 {
]=] [=[struct Body {
  int id;
  char tag;
};]=] [=[
}  // namespace v1
}  // namespace app::detail

int main() {
  app::detail::Body b;
  b.id = 4;
  b.tag = 'q';
  ::Body u{};
  CBody c{};
  local();
  return b.id + (b.tag == 'q' ? 0 : 1) + u.unnamed_only + c.c - 4;
}
]=]
  TRUE 25 "id tag" "int id\nchar tag" "" NAME app::detail::Body RUN)
record_case(fully-qualified "namespace app {\nnamespace v1 {\n" [=[struct Body {
  int id;
};]=] "\n}  // namespace v1\n}  // namespace app\nstruct Body {\n  int global;\n};\n"
  TRUE 3 "id" "int id" "" NAME ::app::v1::Body)

# A class with every access, and functions that reach its private data.
record_case(labels [=[
#include <string>

]=] [=[class Body {
 public:
  Body() : count(0), label("none") {}
  void set(int n, const std::string& l) {
    count = n;
    label = l;
    shadow = n * 2;
  }
  int get() const { return count + shadow; }
  const std::string& name() const { return label; }

 protected:
  int shadow = 0;

 private:
  int count;
  std::string label;
};]=] [=[

int main() {
  Body b;
  b.set(3, "three");
  return b.get() == 9 && b.name() == "three" ? 0 : 1;
}
]=]
  TRUE 3 "shadow count label" "int shadow = 0\nint count\nstd::string label" "" RUN
  ITEMS [=[
label:public:private:
function:Body:public:inline_body
function:set:public:inline_body
function:get:public:inline_body
function:name:public:inline_body
label:protected:public:
data:shadow:protected:
label:private:protected:
data:count:private:
data:label:private:]=])

# A private header: its guard, an include, a namespace, and the record.
record_case(private-header [=[
#ifndef WIDGET_RECORD_H
#define WIDGET_RECORD_H

#include <cstdint>

namespace ui {

]=] [=[struct WidgetRecord {
  std::int32_t width;
  std::int32_t height;
};]=] [=[

}  // namespace ui

#endif  // WIDGET_RECORD_H
]=]
  TRUE 8 "width height" "std::int32_t width\nstd::int32_t height" "" NAME ui::WidgetRecord)

# Bit-fields, arrays and pointers to functions and members, each stored and
# read back.
record_case(declarators "#include <cstring>\n\nint twice(int x) { return 2 * x; }\nint thrice(int x) { return 3 * x; }\nint shared[3] = {1, 2, 3};\n\n"
[=[struct Body {
  unsigned ready : 1, : 3;
  unsigned mode : 4;
  int grid[2][3];
  int (*fn)(int);
  int (&row)[3] = shared;
  int (Body::*pick)() const;
  int (*table[2])(int);
  int first() const { return grid[0][0]; }
};]=] [=[

int main() {
  Body b{};
  b.ready = 1;
  b.mode = 9;
  std::memset(b.grid, 0, sizeof b.grid);
  b.grid[0][0] = 5;
  b.fn = twice;
  b.pick = &Body::first;
  b.table[0] = twice;
  b.table[1] = thrice;
  return b.ready == 1 && b.mode == 9 && b.fn(2) == 4 && (b.*b.pick)() == 5 && b.table[1](2) == 6
      && b.row[2] == 3 ? 0 : 1;
}
]=]
  TRUE 7 "ready mode grid fn row pick table"
  "unsigned ready : 1, : 3\nunsigned mode : 4\nint grid[2][3]\nint (*fn)(int)\nint (&row)[3] = shared\nint (Body::*pick)() const\nint (*table[2])(int)" ""
  RUN)
