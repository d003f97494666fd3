# The heads of records as libraries write them: bases, templates, the
# scopes around them, explicit and partial specializations and a record
# member of a class template defined outside it (rows of record_case(),
# check_record_reader.cmake). Columns: id, text ahead of the record, the
# record, text after it, FOUND, LINE, NAMES, FIELDS, ERROR, then the options.

# A class template with bases of every form: access, virtual, template
# arguments that hold a comma, a base named after the class.
record_case(bases [=[
namespace ns {
template <class T, int N>
struct Mixin {
  T held[N] = {};
};
}  // namespace ns

template <class T>
struct Tagged {
  int tag = 3;
};

struct Base {
  int base = 1;
};

]=] [=[template <class T, int N = 4>
class Body : public Base,
             protected virtual ns::Mixin<T, 2>, Tagged<Body<T, N>> {
 public:
  T value{};
  int count = N;

  int sum() const { return base + this->tag + count + static_cast<int>(this->held[0] + value); }
};]=] [=[

int main() {
  Body<int> b;
  return b.sum() == 8 ? 0 : 1;
}
]=]
  TRUE 18 "value count" "T value{}\nint count = N" "" RUN
  BASES "public Base|protected virtual ns::Mixin<T, 2>|Tagged<Body<T, N>>"
  BASE_NAMES "Base|ns::Mixin<T, 2>|Tagged<Body<T, N>>"
  TEMPLATE "class T, int N = 4" SCOPE "" SCOPE_KINDS ""
  DECLARATION "template <class T, int N = 4>\nclass Body : public Base,\n             protected virtual ns::Mixin<T, 2>, Tagged<Body<T, N>> {")

# The scopes around a record, a namespace, an inline one and a class, as
# a caller reopens them.
record_case(scopes [=[
namespace lib::detail {
inline namespace v2 {
class Document {
 public:
  int pages() const;

 private:
]=] [=[struct Impl final {
    int count = 2;
    int first = 1;
  };]=] [=[
  Impl impl;
};

int Document::pages() const { return impl.count + impl.first; }
}  // namespace v2
}  // namespace lib::detail

int main() { return lib::detail::Document{}.pages() - 3; }
]=]
  TRUE 8 "count first" "int count = 2\nint first = 1" "" NAME Document::Impl RUN
  BASES "" BASE_NAMES "" TEMPLATE "" SCOPE "::lib::detail::v2::Document"
  SCOPE_KINDS "namespace|namespace|inline_namespace|class" DECLARATION "struct Impl final {"
  ALSO "lib::detail::Document::Impl" "::lib::detail::v2::Document::Impl")

# A class template's record, defined outside it, with a constructor defined
# outside the record whose member initialisers read each other (in
# reordered, `count` stays ahead of `first`, which reads it), and members
# of the class defined outside it, a member template among them.
set(cache_class [=[
#include <string>

template <class T>
class Cache {
 public:
  Cache();
  ~Cache();
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;
  int size() const;
  template <class F>
  void each(F f) const;

 private:
  struct Impl;
  Impl* impl;
};

]=])
set(cache_impl [=[template <class T>
struct Cache<T>::Impl {
  explicit Impl(int n);
  int count;
  int first;
  T value{};
};]=])
set(cache_members [=[

template <class T>
Cache<T>::Impl::Impl(int n) : count(n), first(count + 1) {}

template <class T>
Cache<T>::Cache() : impl(new Impl(2)) {}
template <class T>
Cache<T>::~Cache() { delete impl; }
template <class T>
int Cache<T>::size() const { return impl->count + impl->first; }
template <class T>
template <class F>
void Cache<T>::each(F f) const {
  f(impl->value);
}

int main() {
  Cache<std::string> c;
  int n = 0;
  c.each([&n](const std::string& s) { n += static_cast<int>(s.size()); });
  return c.size() == 5 && n == 0 ? 0 : 1;
}
]=])
record_case(template-member "${cache_class}" "${cache_impl}" "${cache_members}"
  TRUE 20 "count first value" "int count\nint first\nT value{}" "" NAME Cache::Impl RUN
  REORDERED value count first TEMPLATE "class T" SCOPE "::Cache" SCOPE_KINDS "class"
  DECLARATION "template <class T>\nstruct Cache<T>::Impl {" ALSO "Cache<int>::Impl" "Cache<std::string>::Impl")

# A primary template beside its explicit and partial specializations: the
# name alone reads the primary, and a name with arguments the
# specialization written with them, where there is one.
set(primary [=[template <class T>
struct Box {
  T held;
  int count = 1;
};]=])
set(specializations [=[

template <>
struct Box<bool> {
  unsigned char bits = 0;
  int count = 8;
};

template <class T>
struct Box<T*> {
  T* pointer = nullptr;
  int count = 0;
};

int main() {
  Box<int> i{};
  Box<bool> b;
  Box<char*> p;
  return i.count + b.count + p.count + (p.pointer ? 1 : 0) + b.bits - 9;
}
]=])
record_case(primary "\n" "${primary}" "${specializations}" TRUE 3 "held count" "T held\nint count = 1" ""
  NAME Box TEMPLATE "class T" RUN ALSO "Box<int>" "Box<std::string>")
record_case(explicit-specialization "\n${primary}\n\n" [=[template <>
struct Box<bool> {
  unsigned char bits = 0;
  int count = 8;
};]=] [=[

int main() {
  Box<bool> b;
  Box<int> i{};
  return i.count + b.count + b.bits - 9;
}
]=]
  TRUE 9 "bits count" "unsigned char bits = 0\nint count = 8" "" NAME "Box<bool>" TEMPLATE "" RUN
  DECLARATION "template <>\nstruct Box<bool> {")
record_case(partial-specialization "\n${primary}\n\n" [=[template <class T>
struct Box<T*> {
  T* pointer = nullptr;
  int count = 0;
};]=] "\n\nint main() {\n  Box<char*> p;\n  return p.count + (p.pointer ? 1 : 0);\n}\n"
  TRUE 9 "pointer count" "T* pointer = nullptr\nint count = 0" "" NAME "Box< T * >" TEMPLATE "class T" RUN)

# A record that a typedef defines: the reordered layout's pragma goes ahead
# of the whole statement, its "typedef" included.
record_case(typedef-statement "\n" [=[typedef struct Body {
  int a = 1;
  char b = 'b';
} Body;]=] "\n\nint main() {\n  Body r;\n  return r.a + r.b - 'b' - 1;\n}\n"
  TRUE 2 "a b" "int a = 1\nchar b = 'b'" "" RUN DECLARATION "struct Body {")
