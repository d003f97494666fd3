# header_text's reading of what a header's code does with the class's
# pointer to its record (cmake/firewall/reader/pointer_uses.cmake), on a
# table of headers: each is run through check_header_text.cmake as a
# client's preprocessed text, and must pass, or fail with its words. The
# forms that convert the pointer to the record's own type, or to a record
# derived from it, read nothing; a member access, a dereference, a cast to
# any other type and arithmetic reach the record's bytes.
# usage: cmake -DWORK_DIR=... -P check_header_text_cases.cmake
cmake_minimum_required(VERSION 3.25)
set(script "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/scripts/check_header_text.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# Runs the check on the header `text`, the class `class` whose record is
# `record`: it must pass where `wanted` is empty, else fail with a message
# that matches `wanted`.
function(header_case id class record text wanted)
  set(header "${WORK_DIR}/${id}.h")
  file(WRITE "${header}" "# 1 \"${header}\"\n${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DTEST=${id}" "-DPREPROCESSED=${header}" "-DHEADER=${header}"
                          "-DCLASS=${class}" "-DRECORD=${record}" -P "${script}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${err}")
  if(wanted STREQUAL "" AND NOT status EQUAL 0)
    string(APPEND failures "\n  ${id}: fails, where it must pass:\n${err}")
  elseif(NOT wanted STREQUAL "" AND status EQUAL 0)
    string(APPEND failures "\n  ${id}: passes, where it must fail with '${wanted}'")
  elseif(NOT wanted STREQUAL "" AND NOT said MATCHES "${wanted}")
    string(APPEND failures "\n  ${id}: fails, but without '${wanted}':\n${err}")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A base that holds the record of a private-class hierarchy, and a derived
# class whose d_func() is written by the test's row.
set(hierarchy [=[
#include <memory>
class BasePrivate;
class DerivedPrivate;
class Base {
 protected:
  std::unique_ptr<BasePrivate> d_ptr;
};
class Derived : public Base {
 public:
  int value() const;
 private:
@BODY@
};
]=])
# Runs the check on the hierarchy whose derived class holds `body`: it must
# pass where `wanted` is empty, else fail with `wanted`.
function(hierarchy_case id body wanted)
  string(REPLACE "@BODY@" "${body}" text "${hierarchy}")
  header_case(${id} Derived DerivedPrivate "${text}" "${wanted}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()
# Columns: id, the derived class's code, what the message says (nothing:
# it passes).
hierarchy_case(converts-to-own-record
  "inline DerivedPrivate* d_func() { return reinterpret_cast<DerivedPrivate*>(d_ptr.get()); }" "")
hierarchy_case(converts-const
  "inline const DerivedPrivate* d_func() const { return reinterpret_cast<const DerivedPrivate *>(d_ptr.get()); }" "")
hierarchy_case(converts-static "DerivedPrivate* d_func() { return static_cast<DerivedPrivate*>(d_ptr.get()); }" "")
hierarchy_case(converts-c-style "DerivedPrivate* d_func() { return (DerivedPrivate*)d_ptr.get(); }" "")
hierarchy_case(casts-to-int "const int* d_func() const { return reinterpret_cast<const int*>(d_ptr.get()); }"
               "they cast Base::d_ptr to const int\\*")
hierarchy_case(casts-to-void "void* d_func() { return static_cast<void*>(d_ptr.get()); }"
               "they cast Base::d_ptr to void\\*")
# The system's headers are left out of the text, which defines no standard
# class: a standard class is never a record, complete or not.
hierarchy_case(casts-to-standard-class
  "const std::string& name() const { return *reinterpret_cast<const std::string*>(d_ptr.get()); }"
  "they cast Base::d_ptr to const std::string\\*")
hierarchy_case(arithmetic-after-cast
  "const char* d_func() const { return reinterpret_cast<const char*>(d_ptr.get()) + 4; }"
  "they do arithmetic on Base::d_ptr")
hierarchy_case(reaches "int peek() const { return d_ptr->value; }" "they reach DerivedPrivate through Base::d_ptr")
hierarchy_case(dereferences "int peek() const { return *d_ptr; }" "they reach DerivedPrivate through Base::d_ptr")
hierarchy_case(arithmetic "const BasePrivate* next() const { return d_ptr.get() + 1; }"
               "they do arithmetic on Base::d_ptr")
hierarchy_case(index "const BasePrivate* at() const { return &d_ptr.get()[1]; }" "they do arithmetic on Base::d_ptr")
# A class's own pointer: a pointer to a record that the header defines is
# no pointer to an incomplete one, and converting to it reaches the record.
header_case(own-pointer-cast Widget WidgetRecord [=[
struct Shown { int width; };
struct WidgetRecord;
class Widget {
  int width() const { return reinterpret_cast<const Shown*>(record)->width; }
  WidgetRecord* record;
};
]=] "they cast Widget::record to const Shown\\*")
header_case(own-pointer-plain Widget WidgetRecord [=[
struct WidgetRecord;
class Widget {
 public:
  bool empty() const { return record == nullptr; }
 private:
  WidgetRecord* record;
};
]=] "")
# A record named through an alias, as C-heritage headers name it: the
# member that holds the alias is the class's pointer, whose cast reaches the
# record, where the alias hides the pointer too.
header_case(alias-record-plain Parser parser_state [=[
typedef struct parser_state parser_state_t;
class Parser {
 public:
  bool empty() const { return state_ == nullptr; }
 private:
  parser_state_t* state_;
};
]=] "")
header_case(alias-pointer-cast Scanner scanner_state [=[
struct scanner_state;
typedef scanner_state* scanner_handle;
class Scanner {
  int peek() const { return *reinterpret_cast<const int*>(h_); }
  scanner_handle h_;
};
]=] "they cast Scanner::h_ to const int\\*")
if(failures)
  message(FATAL_ERROR "header_text reads a header's uses of the pointer otherwise than it must:${failures}")
endif()
