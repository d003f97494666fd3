# Which definition a name picks: two records of one name in two classes,
# a record nested in its class's body, and the class itself read as a
# record, from its header and from the preprocessor's output of it (rows of
# record_case(), check_record_reader.cmake, and checks of their own).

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
