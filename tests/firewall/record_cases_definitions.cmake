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
