# Records that are real classes, read by their qualified names: rows of
# record_case() (check_record_reader.cmake), each compiled as written and in
# each layout with strict warnings; RUN rows store values and read them back.
# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR, then the options. Then a class read
# as a record, from its header and from the preprocessor's output of it,
# and the members that a header defines outside the class.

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

# Initialisers with "<" that is a comparison and one that opens template
# arguments, and lambdas: each declaration is kept whole.
record_case(initialisers [=[
#include <functional>
#include <map>

constexpr int kX = 1;
constexpr int kY = 2;

]=] [=[struct Body {
  int a = kX < kY, b;
  std::map<int, int> m = std::map<int, int>{};
  std::function<int(int)> f = [](int x) { return x + 1; };
  bool less = std::less<int>{}(kX, kY);
  int c = (kX > kY), d = 2;
  bool lt = kX < kY, gt = kY > kX;
};]=] [=[

int main() {
  Body r;
  r.b = 7;
  r.m[1] = 2;
  return r.a == 1 && r.b == 7 && r.m[1] == 2 && r.f(1) == 2 && r.less && r.c == 0 && r.d == 2 && r.lt && r.gt
      ? 0 : 1;
}
]=]
  TRUE 7 "a b m f less c d lt gt"
  "int a = kX < kY, b\nstd::map<int, int> m = std::map<int, int>{}\nstd::function<int(int)> f = [](int x) { return x + 1; }\nbool less = std::less<int>{}(kX, kY)\nint c = (kX > kY), d = 2\nbool lt = kX < kY, gt = kY > kX" ""
  RUN)

# Preprocessor lines in the body: a conditional is one member, whose data
# members stay where they are; a #define is a member of its own.
record_case(conditionals "" [=[struct Body {
  int value;
#if defined(BODY_WIDE)
  long extra;
#else
  int extra;
#endif
#define BODY_TWICE(x) ((x) * 2)
  int other;
};]=] "\nint main() {\n  Body b;\n  b.value = 1;\n  b.extra = 2;\n  b.other = BODY_TWICE(3);\n  return b.value + b.extra + b.other - 9;\n}\n"
  TRUE 1 "value extra extra other" "int value\nlong extra\nint extra\nint other" "" RUN
  ITEMS [=[
data:value:public:
group::public:
directive::public:
data:other:public:]=])

# Static members, which are no part of the layout and never move.
record_case(statics "#include <string>\n\n" [=[struct Body {
  static int count;
  static constexpr int kLimit = 4;
  inline static std::string prefix = "x";
  static int next() { return ++count; }
  int value = kLimit;
};]=] "\n\nint Body::count = 0;\n\nint main() {\n  Body b;\n  return b.value == 4 && Body::next() == 1 && Body::prefix == \"x\" ? 0 : 1;\n}\n"
  TRUE 3 "value" "int value = kLimit" "" RUN
  ITEMS [=[
static:count:public:static
static:kLimit:public:static,constexpr
static:prefix:public:static
function:next:public:static,inline_body
data:value:public:]=])

# Attributes on the record and on its members.
record_case(member-attributes "struct Empty {};\n\n" [=[struct alignas(16) [[nodiscard]] Body {
  [[no_unique_address]] Empty e;
  alignas(8) char buf[8];
  [[maybe_unused]] int unused;
  int __attribute__((aligned(4))) gnu;
};]=] "\nint main() { Body b{}; b.buf[0] = 1; b.gnu = 2; return b.buf[0] + b.gnu - 3; }\n"
  TRUE 3 "e buf unused gnu" "[[no_unique_address]] Empty e\nalignas(8) char buf[8]\n[[maybe_unused]] int unused\nint __attribute__((aligned(4))) gnu" ""
  RUN)

# A macro's invocation, a static_assert, an unnamed union and an unnamed
# struct (moved whole), an enum class that a member defines (split: the
# enum stays), a nested template, a typedef of an unnamed struct, operators
# and a friend defined in the body.
record_case(odds [=[
#define DECLARE_COUNTER(name) \
  int name##_count() const { return 1; }

]=] [=[struct Body {
  DECLARE_COUNTER(thing);
  static_assert(sizeof(int) >= 2, "int holds 16 bits");
  union {
    int whole;
    float real;
  };
  struct {
    int x, y;
  } point;
  enum class Side : char { Left, Right } side = Side::Left;
  template <class T> struct Box { T held; };
  Box<int> box;
  typedef struct { int a; } Pair;
  Pair pair;
  int operator()(int k) const { return k + whole; }
  explicit operator bool() const { return point.x != 0; }
  friend bool operator==(const Body& a, const Body& b) { return a.whole == b.whole; }
};]=] [=[

int main() {
  Body b;
  b.whole = 2;
  b.point.x = 3;
  b.point.y = 4;
  b.side = Body::Side::Right;
  b.box.held = 5;
  b.pair.a = 6;
  return b(1) == 3 && b && b == b && b.thing_count() == 1 && b.point.y == 4 && b.side == Body::Side::Right
      && b.box.held == 5 && b.pair.a == 6 ? 0 : 1;
}
]=]
  TRUE 4 "whole real point side box pair"
  "union { int whole; float real; }\nstruct { int x, y; } point\nenum class Side : char { Left, Right } side = Side::Left\nBox<int> box\nPair pair" ""
  RUN ITEMS [=[
other:DECLARE_COUNTER:public:
static_assert::public:
data:whole,real:public:
data:point:public:
data:side:public:
type:Box:public:template
data:box:public:
alias:Pair:public:
data:pair:public:
function:operator():public:inline_body
function:operator bool:public:inline_body
friend:operator==:public:friend,inline_body]=])

# Initialisers that read other members: a default member initialiser and a
# constructor's member initialiser. Each member that is read stays ahead of
# the one that reads it (else -Wuninitialized), the others move.
record_case(dependent-initialisers "#include <vector>\n\n" [=[struct Body {
  Body() : total(size * 2) {}
  int size = 4;
  std::vector<int> cells = std::vector<int>(static_cast<unsigned>(size));
  int total;
  int unrelated = 0;
};]=] "\n\nint main() {\n  Body b;\n  return static_cast<int>(b.cells.size()) + b.total + b.unrelated - 12;\n}\n"
  TRUE 3 "size cells total unrelated"
  "int size = 4\nstd::vector<int> cells = std::vector<int>(static_cast<unsigned>(size))\nint total\nint unrelated = 0" ""
  RUN REORDERED unrelated size total cells)

# A constexpr constructor must initialise every member before C++20: the
# new fields get initialisers there, and nowhere else.
record_case(constexpr-constructor "" [=[struct Body {
  constexpr Body() : value(1), weight(2) {}
  int value;
  int weight;
};]=] "\n\nconstexpr Body kBody{};\nstatic_assert(kBody.value + kBody.weight == 3, \"constant\");\n\nint main() { return kBody.value - 1; }\n"
  TRUE 1 "value weight" "int value\nint weight" "" RUN
  ITEMS "function:Body:public:constexpr,inline_body\ndata:value:public:\ndata:weight:public:")

# A record whose fields all have initialisers, constant-initialised without
# a constructor of its own: each new field needs one too.
record_case(constant-initialised "" [=[struct Body {
  int value = 1;
  int weight = 2;
};]=] "\n\nconstexpr Body kBody;\nstatic_assert(kBody.value + kBody.weight == 3, \"constant\");\n\nint main() { return kBody.value - 1; }\n"
  TRUE 1 "value weight" "int value = 1\nint weight = 2" "" RUN)

# A trivial record cleared with memset: an initialiser on a new field would
# make it non-trivial, which g++ warns of (-Wclass-memaccess).
record_case(trivial "#include <cstring>\n\n" [=[struct Body {
  int value;
  char tag;
};]=] "\n\nint main() {\n  Body b;\n  std::memset(&b, 0, sizeof b);\n  return b.value + b.tag;\n}\n"
  TRUE 3 "value tag" "int value\nchar tag" "" RUN)

# Two records of one name in two classes: the qualified name picks one.
set(two_classes [=[
class Widget {
  struct Impl;
  Impl* impl = nullptr;

 public:
  int get() const;
};

class Gadget {
  struct Impl;
  Impl* impl = nullptr;

 public:
  int get() const;
};

]=])
set(widget_impl "struct Widget::Impl {\n  int width;\n};")
set(gadget_impl "struct Gadget::Impl {\n  int charge;\n  int level;\n};")
set(two_uses "\n\nint Widget::get() const { return impl->width; }\nint Gadget::get() const { return impl->charge + impl->level; }\n")
record_case(second-impl "${two_classes}${widget_impl}\n\n" "${gadget_impl}" "${two_uses}"
  TRUE 21 "charge level" "int charge\nint level" "" NAME Gadget::Impl)
record_case(first-impl "${two_classes}" "${widget_impl}" "\n\n${gadget_impl}${two_uses}"
  TRUE 17 "width" "int width" "" NAME ::Widget::Impl)
record_case(nested-definition "class Widget {\n public:\n  int get() const;\n\n private:\n  " [=[struct Impl {
    int width = 2;
  };]=] "\n  Impl impl;\n};\n\nint Widget::get() const { return impl.width; }\n"
  TRUE 6 "width" "int width = 2" "" NAME Widget::Impl)

# The class itself, as a header declares it: read as a record, each member
# is what it is, and its head shows its export macro. Its layouts compile
# too (a class with a private pointer: each layout keeps it private).
set(widget_class [=[class WIDGET_EXPORT Widget {
 public:
  Widget();
  ~Widget();
  Widget(Widget&&) noexcept;
  Widget& operator=(Widget&&) noexcept;
  explicit operator bool() const;
  int width() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};]=])
set(widget_items [=[
label:public:private:
function:Widget:public:
function:~Widget:public:
function:Widget:public:
function:operator=:public:
function:operator bool:public:
function:width:public:
label:private:public:
type:Impl:private:
data:impl:private:]=])
record_case(class-itself "#include <memory>\n#define WIDGET_EXPORT\n\n" "${widget_class}" "\n" TRUE 4 "impl"
  "std::unique_ptr<Impl> impl" "" NAME Widget HEAD "class WIDGET_EXPORT Widget" ITEMS "${widget_items}")

# The same class through the preprocessor, as the checks read a header: the
# export macro expanded, and line markers around it.
file(WRITE "${OUT_DIR}/widget.h" "#pragma once\n#include <memory>\n#define WIDGET_EXPORT __attribute__((visibility(\"default\")))\n\n${widget_class}\n")
file(WRITE "${OUT_DIR}/widget_client.cpp" "#include \"widget.h\"\n")
execute_process(COMMAND "${CXX}" -std=c++17 -E "${OUT_DIR}/widget_client.cpp" RESULT_VARIABLE rc
                OUTPUT_VARIABLE preprocessed ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("widget.h through the preprocessor: ${err}")
endif()
handle_cpp_user_text("${preprocessed}" interface headers)
handle_read_record(interface Widget E)
expect_eq("widget.h through the preprocessor: FOUND/ERROR" "${E_FOUND}/${E_ERROR}" "TRUE/")
expect_eq("widget.h through the preprocessor: HEAD" "${E_HEAD}"
          "class __attribute__((visibility(\"default\"))) Widget")
read_items(interface Widget E)
expect_eq("widget.h through the preprocessor: ITEMS" "${E_ITEMS}" "${widget_items}")
# Inline members defined after the class, in its namespace and from the
# global one: each one's name and body.
set(inline_members [=[
namespace ui {
class Widget {
 public:
  Widget();
  ~Widget();
  Widget& operator=(const Widget&);
  explicit operator bool() const;
  int width() const;
  static int count();

 private:
  int w;
};

inline Widget::Widget() : w{1} {}
inline Widget::~Widget() {}
inline Widget& Widget::operator=(const Widget& o) { w = o.w; return *this; }
inline Widget::operator bool() const { return w != 0; }
inline int free_function(int x) { return x; }
}  // namespace ui

inline int ui::Widget::width() const { return w; }
namespace other {
inline int Widget_count() { return 0; }
}
inline int ui::Widget::count() { return 1; }
]=])
handle_read_member_definitions(inline_members ui::Widget D)
list(JOIN D_NAMES "|" got)
expect_eq("inline members: names" "${got}" "Widget|~Widget|operator=|operator bool|width|count")
expect_eq("inline members: lines" "${D_LINES}" "15;16;17;18;22;26")
set(bodies "")
foreach(b e IN ZIP_LISTS D_BODY_BEGINS D_BODY_ENDS)
  math(EXPR n "${e} - ${b}")
  string(SUBSTRING "${inline_members}" ${b} ${n} body)
  string(STRIP "${body}" body)
  string(APPEND bodies "${body}|")
endforeach()
expect_eq("inline members: bodies" "${bodies}" "||w = o.w; return *this;|return w != 0;|return w;|return 1;|")
handle_read_member_definitions(inline_members Widget D)
list(LENGTH D_NAMES n)
expect_eq("inline members of Widget, named without its namespace" ${n} 6)
handle_read_member_definitions(inline_members other::Widget D)
expect_eq("inline members of a class of another namespace" "${D_NAMES}" "")
