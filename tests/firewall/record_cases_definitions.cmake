# The members of a class that a text defines outside its body
# (handle_read_member_definitions): each one's name, line and body.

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
# Each definition spans its first token to past its last "}": the text
# there is the whole definition, as written.
handle_read_member_definitions(inline_members ui::Widget D)
set(spans "")
foreach(b e IN ZIP_LISTS D_BEGINS D_ENDS)
  math(EXPR n "${e} - ${b}")
  string(SUBSTRING "${inline_members}" ${b} ${n} definition)
  string(APPEND spans "${definition}|")
endforeach()
expect_eq("inline members: spans" "${spans}" "inline Widget::Widget() : w{1} {}|inline Widget::~Widget() {}|inline Widget& Widget::operator=(const Widget& o) { w = o.w; return *this; }|inline Widget::operator bool() const { return w != 0; }|inline int ui::Widget::width() const { return w; }|inline int ui::Widget::count() { return 1; }|")

# The members of a class template and of a record it holds, defined
# outside them with "Cache<T>::", member templates among them, named with
# their template arguments or without (the Cache of
# record_cases_heads.cmake); a plain class's member template; a
# function-try-block, whose handlers end it; and line markers of the
# preprocessor ahead of a definition, which is no part of it.
set(cache_text "${cache_class}${cache_impl}${cache_members}")
foreach(class Cache "Cache<std::string>" "::Cache<int>")
  handle_read_member_definitions(cache_text "${class}" D)
  list(JOIN D_NAMES "|" got)
  expect_eq("members of ${class}: names" "${got}" "Cache|~Cache|size|each")
  expect_eq("members of ${class}: lines" "${D_LINES}" "29;31;33;35")
endforeach()
list(GET D_BEGINS 3 b)
list(GET D_ENDS 3 e)
math(EXPR n "${e} - ${b}")
string(SUBSTRING "${cache_text}" ${b} ${n} got)
expect_eq("a member template of a class template, whole" "${got}"
          "template <class T>\ntemplate <class F>\nvoid Cache<T>::each(F f) const {\n  f(impl->value);\n}")
handle_read_member_definitions(cache_text "Cache<int>::Impl" D)
expect_eq("the record's constructor, outside it" "${D_NAMES}/${D_LINES}" "Impl/26")
set(outside [=[
# 1 "widget.cpp"
# 1 "widget.h" 1
class Widget {
 public:
  Widget();
  template <class F>
  void each(F f);
  int size() const;
};
# 2 "widget.cpp" 2

template <class F>
void Widget::each(F f) {
  f(size());
}
Widget::Widget() try {
} catch (...) {
}
# 12 "widget.cpp"
int Widget::size() const { return 1; }
]=])
handle_read_member_definitions(outside Widget D)
set(got "")
foreach(name b e IN ZIP_LISTS D_NAMES D_BEGINS D_ENDS)
  math(EXPR n "${e} - ${b}")
  string(SUBSTRING "${outside}" ${b} ${n} definition)
  string(APPEND got "${name}=${definition}|")
endforeach()
expect_eq("a plain class's member template, a function-try-block, after line markers" "${got}"
          "each=template <class F>\nvoid Widget::each(F f) {\n  f(size());\n}|Widget=Widget::Widget() try {\n} catch (...) {\n}|size=int Widget::size() const { return 1; }|")
