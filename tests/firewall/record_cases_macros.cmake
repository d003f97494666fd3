# Members that libraries write with macros, elaborated type specifiers and
# every form of a function's tail (rows of record_case(),
# check_record_reader.cmake). Columns: id, text ahead of the record, the
# record, text after it, FOUND, LINE, NAMES, FIELDS, ERROR, then the options.

# Macros' invocations that no ";" ends, followed by an access label, by
# another member on the next line or by the body's "}", and lone macro
# words, each a member of its own; a macro ahead of a declaration on its
# line is part of it. A constructor defined outside the record reads one
# member in another's initialiser: in reordered, `file_` stays ahead of
# `root_`, and `root_` ahead of `pages_`.
record_case(macros [=[
#include <string>

#define MYLIB_FRIENDS(T) friend class T##Reader;
#define MYLIB_DISABLE_COPY(T) \
  T(const T&) = delete;       \
  T& operator=(const T&) = delete;
#define Q_OBJECT
#define MYLIB_PIMPL
#define MYLIB_EXPORT
#define MYLIB_ALIGNED(n) alignas(n)

struct File {
  std::string root() const { return "doc"; }
};

class DocumentReader;

class Document {
 public:
  Document();
  int pages() const;

 private:
  struct Impl;
  Impl* impl;
};

]=] [=[struct Document::Impl {
  MYLIB_FRIENDS(Document)
 protected:
  File file_;
  MYLIB_DISABLE_COPY(Impl)
  Q_OBJECT
 public:
  Impl();
  std::string root_;
  MYLIB_PIMPL
  std::string pages_;
  MYLIB_EXPORT int count() const { return static_cast<int>(pages_.size()); }
  MYLIB_ALIGNED(8) int legacy = 0;
  MYLIB_FRIENDS(Document)
};]=] [=[

Document::Impl::Impl() : root_(file_.root()), pages_(root_ + "/pages") {}
Document::Document() : impl(new Impl) {}
int Document::pages() const { return impl->count(); }

int main() { return Document().pages() == 9 ? 0 : 1; }
]=]
  TRUE 28 "file_ root_ pages_ legacy" "File file_\nstd::string root_\nstd::string pages_\nMYLIB_ALIGNED(8) int legacy = 0" ""
  NAME Document::Impl RUN REORDERED legacy file_ root_ pages_
  ITEMS [=[
other:MYLIB_FRIENDS:public:
label:protected:public:
data:file_:protected:
other:MYLIB_DISABLE_COPY:protected:
other:Q_OBJECT:protected:
label:public:protected:
function:Impl:public:
data:root_:public:
other:MYLIB_PIMPL:public:
data:pages_:public:
function:count:public:inline_body
data:legacy:public:
other:MYLIB_FRIENDS:public:]=])

# Elaborated type specifiers in declarations: functions and data members,
# not types named after what follows them.
record_case(elaborated [=[
struct Point {
  int x, y;
};
enum Kind { Small, Large };
class Node;

]=] [=[struct Body {
  enum Kind kind() const { return k; }
  struct Point origin() const { return p; }
  class Node* parent();
  enum Kind k = Small;
  struct Point p = {1, 2};
  enum Kind bits : 4;
  class Node* up = nullptr;
  struct Point (*make)() = nullptr;
};]=] [=[

int main() {
  Body b;
  b.bits = Large;
  return b.kind() == Small && b.origin().x == 1 && b.up == nullptr && b.make == nullptr && b.bits == Large ? 0 : 1;
}
]=]
  TRUE 7 "k p bits up make" "enum Kind k = Small\nstruct Point p = {1, 2}\nenum Kind bits : 4\nclass Node* up = nullptr\nstruct Point (*make)() = nullptr" ""
  RUN ITEMS [=[
function:kind:public:inline_body
function:origin:public:inline_body
function:parent:public:
data:k:public:
data:p:public:
data:bits:public:
data:up:public:
data:make:public:]=])

# A function's tail in every form: qualifiers, reference qualifiers,
# exception specifications, virt-specifiers, attributes, a trailing return
# type, a function-try-block, member initialisers, and a member template
# with default template arguments.
record_case(function-tails [=[
#include <cstddef>

struct Base {
  virtual ~Base() = default;
  virtual int size() const { return 0; }
  virtual int last() const { return 0; }
};

]=] [=[struct Body : Base {
  int value = 0;
  Body() try : Base(), value(1) {
  } catch (...) {
  }
  explicit Body(int v) noexcept : value{v} {}
  int size() const override { return value; }
  int last() const final { return value; }
  int get() const& { return value; }
  int get() && noexcept(true) { return value; }
  int peek() const volatile { return value; }
  [[nodiscard]] int marked() const noexcept { return value; }
  auto trailing() const -> int { return value; }
  template <class T = int, std::size_t N = sizeof(T) * 2>
  T scaled() const { return static_cast<T>(value * static_cast<int>(N)); }
  int __attribute__((pure)) gnu() const { return value; }
  int weight = 2;
};]=] [=[

int main() {
  const Body b;
  Body moved(2);
  return b.size() + b.last() + b.get() + Body(1).get() + b.peek() + b.marked() + b.trailing()
      + b.scaled() / 8 + b.gnu() + b.weight + moved.value - 13;
}
]=]
  TRUE 9 "value weight" "int value = 0\nint weight = 2" "" RUN
  ITEMS [=[
data:value:public:
function:Body:public:inline_body
function:Body:public:inline_body
function:size:public:virtual,inline_body
function:last:public:virtual,inline_body
function:get:public:inline_body
function:get:public:inline_body
function:peek:public:inline_body
function:marked:public:inline_body
function:trailing:public:inline_body
function:scaled:public:template,inline_body
function:gnu:public:inline_body
data:weight:public:]=])
