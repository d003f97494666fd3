# Records whose members are of every kind, as real classes write them:
# initialisers, conditionals, statics, attributes, macros, nested types and
# operators, and initialisers that read other members (rows of
# record_case(), check_record_reader.cmake). Columns: id, text ahead of the
# record, the record, text after it, FOUND, LINE, NAMES, FIELDS, ERROR, then
# the options.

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

# Attributes on the record and on its members, each one that every compiler
# of the table honours on a data member (g++ 11 ignores [[maybe_unused]]
# there, and says so, -Wattributes, which a layout that moved an attribute
# where it does not apply would draw too).
record_case(member-attributes "struct Empty {};\n\n" [=[struct alignas(16) [[nodiscard]] Body {
  [[no_unique_address]] Empty e;
  alignas(8) char buf[8];
  [[deprecated("read by older units")]] int legacy;
  int __attribute__((aligned(4))) gnu;
};]=] "\nint main() { Body b{}; b.buf[0] = 1; b.gnu = 2; return b.buf[0] + b.gnu - 3; }\n"
  TRUE 3 "e buf legacy gnu" "[[no_unique_address]] Empty e\nalignas(8) char buf[8]\n[[deprecated(\"read by older units\")]] int legacy\nint __attribute__((aligned(4))) gnu" ""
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
