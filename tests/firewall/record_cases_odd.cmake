# Odd inputs: every operator, lambdas in default member initialisers,
# attributes everywhere, decltype(auto), a function that returns a pointer
# to a function, an 'extern "C++"' block (rows of record_case(),
# check_record_reader.cmake, compiled and run); then texts cut off, with
# brackets unbalanced or of a later language level, which must each read
# right or give a reader error with its line, never a CMake error.
record_case(operators "#include <cstddef>\n\n" [=[struct Body {
  Body() = default;
  Body(const Body&) = default;
  Body& operator=(const Body&) = default;
  bool operator==(const Body& o) const { return a == o.a; }
  bool operator<(const Body& o) const { return a < o.a; }
  bool operator>=(const Body& o) const { return !(*this < o); }
  Body& operator<<=(int n) { a <<= n; return *this; }
  Body operator>>(int n) const { Body b = *this; b.a >>= n; return b; }
  int operator()(int k) const { return k + a; }
  int& operator[](int) { return a; }
  static void* operator new(std::size_t n) { return ::operator new(n); }
  static void operator delete(void* p) { ::operator delete(p); }
  explicit operator bool() const { return a != 0; }
  Body operator-() const { Body b = *this; b.a = -a; return b; }
  Body& operator++() { ++a; return *this; }
  Body operator++(int) { Body b = *this; ++a; return b; }
  bool operator!() const { return a == 0; }
  Body operator,(const Body& o) const { return o; }
  template <class T> explicit operator T*() const { return nullptr; }
  int a = 1;
};]=] [=[

int main() {
  Body* b = new Body;
  (*b) <<= 2;
  (*b)++;
  ++*b;
  int r = (*b)(1) + (*b)[0] + ((*b >> 1).a) + (-*b).a + (!*b ? 1 : 0) + ((*b, *b).a) + (*b == *b) + (*b >= *b)
      + (static_cast<int*>(*b) == nullptr) + (*b ? 1 : 0);
  delete b;
  return r == 1 + 6 + 6 + 3 - 6 + 0 + 6 + 1 + 1 + 1 + 1 ? 0 : 1;
}
]=]
  TRUE 3 "a" "int a = 1" "" RUN
  ITEMS [=[
function:Body:public:defaulted
function:Body:public:defaulted
function:operator=:public:defaulted
function:operator==:public:inline_body
function:operator<:public:inline_body
function:operator>=:public:inline_body
function:operator<<=:public:inline_body
function:operator>>:public:inline_body
function:operator():public:inline_body
function:operator[]:public:inline_body
function:operator new:public:static,inline_body
function:operator delete:public:static,inline_body
function:operator bool:public:inline_body
function:operator-:public:inline_body
function:operator++:public:inline_body
function:operator++:public:inline_body
function:operator!:public:inline_body
function:operator,:public:inline_body
function:operator T*:public:template,inline_body
data:a:public:]=])

# A lambda that captures `this` in a default member initialiser (its "["
# once joined the words of the initialiser into one list element, a CMake
# error in reordered), a local class in another, decltype(auto) and
# attributes after a declarator, in an 'extern "C++"' block.
record_case(lambdas "#include <functional>\n\nextern \"C++\" {\n" [=[struct Body {
  std::function<int(int)> f = [this](int x) -> int { return x + a; };
  int a = 1;
  int g = [] { struct Local { int q; }; return Local{2}.q; }();
  decltype(auto) get() const { return (a); }
  int b [[gnu::aligned(4)]] = 3;
};]=] "\n}\n\nint main() {\n  Body b;\n  return b.f(1) + b.get() + b.g + b.b - 8;\n}\n"
  TRUE 4 "f a g b" "std::function<int(int)> f = [this](int x) -> int { return x + a; }\nint a = 1\nint g = [] { struct Local { int q; }; return Local{2}.q; }()\nint b [[gnu::aligned(4)]] = 3" ""
  RUN REORDERED b g a f
  ITEMS "data:f:public:\ndata:a:public:\ndata:g:public:\nfunction:get:public:inline_body\ndata:b:public:")

# A function that returns a pointer to a function: its name in a
# parenthesised declarator takes parameters.
record_case(returns-function-pointer "int twice(double x) { return static_cast<int>(2 * x); }\n\n" [=[struct Body {
  int (*pick(int))(double) { return twice; }
  int (*held)(double) = twice;
  int value = 1;
};]=] "\n\nint main() {\n  Body b;\n  return b.pick(0)(1.5) + b.held(0.5) + b.value - 5;\n}\n"
  TRUE 3 "held value" "int (*held)(double) = twice\nint value = 1" "" RUN
  ITEMS "function:pick:public:inline_body\ndata:held:public:\ndata:value:public:")

# Texts that no compiler takes, or that need a later level: each reads as
# "FOUND/ERROR/NAMES" ("@;" stands for ";", which would split the list).
foreach(row IN ITEMS
    "struct Body { int a@TRUE/1: the body of record 'Body' is not closed/"
    "# 1 \"x.h\"\nstruct Body {\n# 3 \"x.h\"\n  int a@;\n# 7 \"x.h\" 3\n  int b@;\n}@;@TRUE//a@;b"
    "struct Body : Base<int@FALSE//"
    "template <@FALSE//"
    "template <class T struct Body { int a@; }@;@TRUE//a"
    "struct Body { MACRO( }@;@TRUE/1: unbalanced brackets: 'MACRO('/"
    "struct Body {\n  int a@;\n  int (b@;\n}@;@TRUE/3: unbalanced brackets: 'int (b'/"
    "template <class T> struct Body {\n  T a@;\n  void f() requires (sizeof(T) > 1) {}\n  template <class U> requires C<U> void g(U)@;\n  int b : 3 = 1@;\n  auto operator<=>(const Body&) const = default@;\n}@;@TRUE//a@;b")
  string(REPLACE "@;" ";" row "${row}")
  string(REGEX MATCH "^(.*)@(.*)$" _ "${row}")
  set(odd "${CMAKE_MATCH_1}")
  set(want "${CMAKE_MATCH_2}")
  handle_read_record(odd Body O)
  expect_eq("odd text [${odd}]" "${O_FOUND}/${O_ERROR}/${O_NAMES}" "${want}")
endforeach()
