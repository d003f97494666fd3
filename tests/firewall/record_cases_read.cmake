# The records that the reader finds and reads: rows of record_case() (check_record_reader.cmake).
# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR.

record_case(plain
[=[
#include <cstdio>

int twice(int x) { return 2 * x; }

]=]
[=[struct Body {
  int value;
  // Only the record's layout needs this one.
  float extra;
};]=]
[=[

// main() touches both fields, so no warning about unused ones.
int main() {
  Body b;
  b.value = twice(3);
  b.extra = 1.5f;
  std::printf("%d %f\n", b.value, static_cast<double>(b.extra));
  return 0;
}
]=]
  TRUE 5 "value extra"
[=[
int value
float extra]=] "")

record_case(owner
[=[
#include <string>

]=]
[=[struct Body {
  std::string owner = "a;b";
  int count = 3;
  char open = '{';
  const char* close = "};";
  const char* gap = "two  spaces\t//not a comment";
};]=]
[=[

int main() {
  Body b;
  return b.owner.size() == 3 && b.count == 3 && b.open == '{' && b.close[0] == '}' && b.gap[0] == 't' ? 0 : 1;
}
]=]
  TRUE 3 "owner count open close gap"
[=[
std::string owner = "a;b"
int count = 3
char open = '{'
const char* close = "};"
const char* gap = "two  spaces\t//not a comment"]=] "")

record_case(shapes
[=[
#include <functional>
#include <map>
#include <utility>
#include <vector>

int global_count = 0;

]=]
[=[struct Body {
  std::map<int, std::vector<int>> table;
  int a, *b = nullptr;
  unsigned flags : 3;
  mutable int cache[4] {};
  int big = 1'000; char close = '}';
  std::function<int(int)> step = [](int x) { return x + 1; };
  std::pair<int, int> span{1, 2};
  int& counter = global_count;
  alignas(8) long aligned = 2;
};]=]
[=[

int main() {
  Body r;
  r.a = 1;
  r.flags = 2;
  r.table[r.a].push_back(r.big);
  return r.step(r.span.first) + r.cache[0] + (r.b ? 1 : 0) + r.counter
      + static_cast<int>(r.flags) - 4 + (r.close == '}' ? 0 : 1)
      + static_cast<int>(r.aligned) - 2;
}
]=]
  TRUE 8 "table a b flags cache big close step span counter aligned"
[=[
std::map<int, std::vector<int>> table
int a, *b = nullptr
unsigned flags : 3
mutable int cache[4] {}
int big = 1'000
char close = '}'
std::function<int(int)> step = [](int x) { return x + 1; }
std::pair<int, int> span{1, 2}
int& counter = global_count
alignas(8) long aligned = 2]=] "")

# The static_assert fails to compile if a relayout makes the data public.
record_case(class
[=[
#include <type_traits>
#include <utility>

// True when T::value can be reached from outside T.
template <class T, class = void>
struct value_is_public : std::false_type {};
template <class T>
struct value_is_public<T, decltype(void(std::declval<T&>().value))>
    : std::true_type {};

]=]
[=[class Body {
 public:
  int value = 0;
  double weight = 2.5;
};]=]
[=[

static_assert(value_is_public<Body>::value, "the record's fields must keep their access");

int main() {
  Body b;
  return b.value == 0 && b.weight > 2.0 ? 0 : 1;
}
]=]
  TRUE 11 "value weight"
[=[
int value = 0
double weight = 2.5]=] "")

record_case(qualified
[=[
struct Base {
  int base_id = 1;
};

struct Outer {
  struct Body;
  int outer_id = 0;
};

]=]
[=[struct Outer::Body final : Base {
  long   total = 0;
  short  pieces[2] = {1, 2};
};]=]
[=[

int main() {
  Outer::Body b;
  return b.base_id + b.pieces[0] - 2 + static_cast<int>(b.total);
}
]=]
  TRUE 10 "total pieces"
[=[
long total = 0
short pieces[2] = {1, 2}]=] "")

record_case(decoys
[=[
#include <cstring>

// struct Body { int fake; };
/* class Body {
     int fake;
   }; */
const char* decoy = "struct Body { int fake; };";
const char* raw_decoy = R"(" struct Body { int fake; }; ")";
char open_brace = '{';
struct BodyGuard { int guard; };
struct Body;

]=]
[=[struct Body {
  int value = 1; // struct Body { int nested; };
  /* }; */ int other = 2;
};]=]
[=[

int main() {
  Body b;
  BodyGuard g{0};
  return b.value + b.other - 3 + g.guard
      + (std::strlen(decoy) + std::strlen(raw_decoy) > 0 ? 0 : 1)
      + (open_brace == '{' ? 0 : 1);
}
]=]
  TRUE 13 "value other"
[=[
int value = 1
int other = 2]=] "")

record_case(attributes "#include <cstddef>\n\n"
[=[struct alignas(alignof(double)) [[maybe_unused]] Body {
  float x, y, z;
};]=]
  "\nint main() { Body b; b.x = b.y = b.z = 0; return static_cast<int>(b.x + b.y + b.z); }\n"
  TRUE 3 "x y z" "float x, y, z" "")

record_case(first-line "" [=[struct Body { int only; };]=]
[=[

struct Twin { int only; };

int main() {
  Body b;
  b.only = 7;
  Twin t;
  t.only = b.only;
  return t.only - 7;
}
]=]
  TRUE 1 "only" "int only" "")

# Fields already named like the ones a relayout adds.
record_case(taken-pad "" [=[struct Body { int handle_firewall_reorder_pad = 1; };]=]
  "\nint main() { Body b; return b.handle_firewall_reorder_pad - 1; }\n"
  TRUE 1 "handle_firewall_reorder_pad" "int handle_firewall_reorder_pad = 1" "")
record_case(taken-names "" [=[struct Body {
  char handle_firewall_leading_tag = 'a';
  int handle_firewall_grown_extra = 2;
};]=]
  "\nint main() { Body b; return b.handle_firewall_leading_tag - 'a' + b.handle_firewall_grown_extra - 2; }\n"
  TRUE 1 "handle_firewall_leading_tag handle_firewall_grown_extra"
  "char handle_firewall_leading_tag = 'a'\nint handle_firewall_grown_extra = 2" "")

