# The forms that real libraries write, for check_exports_cases.cmake: each
# library is correct, and the check must pass it.
set(hidden -fvisibility=hidden)

# Every kind of function marked on its own: constructors with default
# arguments, the destructor, operators, conversion operators (to bool, to a
# pointer, to a type of a namespace, to a nested enum), static members, friends, a member
# template's explicit instantiations, ABI tags; a member and a function
# marked in blocks that the build leaves out, which the library does not
# define.
set(header [[#include <string>
#include "w_export.h"
namespace ns { struct Item { int value; }; }
struct WidgetRecord;
class Widget {
 public:
  W_EXPORT explicit Widget(int width = 1, const char* name = "a;b");
  W_EXPORT ~Widget();
  Widget(const Widget&) = delete;
  W_EXPORT Widget& operator+=(int width);
  W_EXPORT int operator()(int scale) const;
  W_EXPORT const int& operator[](int index) const;
  W_EXPORT bool operator<(const Widget& other) const;
  W_EXPORT explicit operator bool() const;
  W_EXPORT operator const char*() const;
  W_EXPORT operator ns::Item() const;
  enum Kind { narrow, wide };
  W_EXPORT operator Kind() const;
  W_EXPORT Kind kind() const;
  W_EXPORT static Widget make();
  W_EXPORT static int made;
  template <typename T> W_EXPORT void set(T value);
  W_EXPORT std::string name() const;
  W_EXPORT friend bool operator==(const Widget& a, const Widget& b);
  friend W_EXPORT void swap(Widget& a, Widget& b);
  int twice() const { return 2 * width(); }
  W_EXPORT int width() const;
#ifdef W_WITH_EXTRAS
  W_EXPORT void extra();
#endif
 private:
  WidgetRecord* record;
};
W_EXPORT std::string describe(const Widget& widget);
#ifdef W_WITH_EXTRAS
W_EXPORT void describe_extras(const Widget& widget);
#endif
]])
set(unit [[#include "w.h"
struct WidgetRecord { int width; std::string name; };
Widget::Widget(int width, const char* name) : record(new WidgetRecord{width, name}) {}
Widget::~Widget() { delete record; }
Widget& Widget::operator+=(int width) { record->width += width; return *this; }
int Widget::operator()(int scale) const { return scale * record->width; }
const int& Widget::operator[](int) const { return record->width; }
bool Widget::operator<(const Widget& other) const { return width() < other.width(); }
Widget::operator bool() const { return record->width != 0; }
Widget::operator const char*() const { return record->name.c_str(); }
Widget::operator ns::Item() const { return ns::Item{record->width}; }
Widget::operator Kind() const { return kind(); }
Widget::Kind Widget::kind() const { return record->width > 1 ? wide : narrow; }
Widget Widget::make() { ++made; return Widget(); }
int Widget::made = 0;
template <typename T> void Widget::set(T value) { record->width = static_cast<int>(value); }
template W_EXPORT void Widget::set<int>(int);
template W_EXPORT void Widget::set<double>(double);
std::string Widget::name() const { return record->name; }
bool operator==(const Widget& a, const Widget& b) { return a.width() == b.width(); }
void swap(Widget& a, Widget& b) { WidgetRecord* r = a.record; a.record = b.record; b.record = r; }
int Widget::width() const { return record->width; }
std::string describe(const Widget& widget) { return widget.name(); }
]])
exports_case(every-kind-of-function CLASS Widget RECORD WidgetRecord HEADERS w.h FLAGS ${hidden}
             FILES w.h header w.cpp unit FORMATS elf pe)

# A polymorphic class exported whole, with a pure virtual destructor defined
# in the unit and a class nested in it; a derived class, exported whole too,
# in the same unit, is its own call's.
set(header [[#include "w_export.h"
struct ShapeRecord;
class W_EXPORT Shape {
 public:
  Shape();
  virtual ~Shape() = 0;
  virtual int sides() const;
  int twice() const { return 2 * sides(); }
  class Corner { public: int angle() const; };
 protected:
  ShapeRecord* record;
};
class W_EXPORT Square : public Shape {
 public:
  ~Square() override;
  int sides() const override;
};
]])
set(unit [[#include "w.h"
struct ShapeRecord { int sides; };
Shape::Shape() : record(new ShapeRecord{0}) {}
Shape::~Shape() { delete record; }
int Shape::sides() const { return record->sides; }
int Shape::Corner::angle() const { return 90; }
Square::~Square() {}
int Square::sides() const { return 4; }
]])
exports_case(polymorphic-whole CLASS Shape RECORD ShapeRecord HEADERS w.h FLAGS ${hidden} FILES w.h header w.cpp unit
             FORMATS elf pe)

# The private-class hierarchy: a protected constructor that takes the record
# by reference, and functions that take or give it through smart pointers.
set(header [[#include <memory>
#include "w_export.h"
class BasePrivate;
class W_EXPORT Base {
 public:
  Base();
  virtual ~Base();
  int level() const;
  static std::shared_ptr<BasePrivate> shared();
 protected:
  Base(BasePrivate& d);
  void adopt(std::unique_ptr<BasePrivate> d);
  std::unique_ptr<BasePrivate> d_ptr;
};
]])
set(unit [[#include "w.h"
class BasePrivate { public: virtual ~BasePrivate() = default; int level = 1; };
Base::Base() : d_ptr(new BasePrivate) {}
Base::Base(BasePrivate& d) : d_ptr(new BasePrivate(d)) {}
Base::~Base() {}
int Base::level() const { return d_ptr->level; }
std::shared_ptr<BasePrivate> Base::shared() { return std::make_shared<BasePrivate>(); }
void Base::adopt(std::unique_ptr<BasePrivate> d) { d_ptr = std::move(d); }
]])
exports_case(record-by-name-only CLASS Base RECORD BasePrivate HEADERS w.h FLAGS ${hidden} FILES w.h header w.cpp unit
             FORMATS elf pe)

# A nested record declared with the export header's NO_EXPORT macro, which
# keeps its functions hidden inside a class exported whole.
set(header [[#include <memory>
#include "w_export.h"
namespace ui {
class W_EXPORT Panel {
 public:
  Panel();
  ~Panel();
  int width() const;
 private:
  struct W_NO_EXPORT Impl;
  std::unique_ptr<Impl> impl;
};
}
]])
set(unit [[#include "w.h"
namespace ui {
struct Panel::Impl { Impl() : width(3) {} ~Impl() {} int width; };
Panel::Panel() : impl(new Impl) {}
Panel::~Panel() = default;
int Panel::width() const { return impl->width; }
}
]])
exports_case(nested-record-no-export CLASS ui::Panel RECORD ui::Panel::Impl HEADERS w.h FLAGS ${hidden}
             FILES w.h header w.cpp unit)

# A class exported whole, with inline members hidden, whose header defines
# members outside the class's body, inline, and marks one on its own.
set(header [[#include "w_export.h"
struct RulerRecord;
class W_EXPORT Ruler {
 public:
  Ruler();
  int length() const;
  int twice() const;
  W_EXPORT int thrice() const;
 private:
  RulerRecord* record;
};
inline int Ruler::twice() const { return 2 * length(); }
inline int Ruler::thrice() const { return 3 * length(); }
]])
set(unit [[#include "w.h"
struct RulerRecord { int length; };
Ruler::Ruler() : record(new RulerRecord{twice() + thrice()}) {}
int Ruler::length() const { return record ? record->length : 1; }
]])
exports_case(inline-outside-the-class CLASS Ruler RECORD RulerRecord HEADERS w.h
             FLAGS ${hidden} -fvisibility-inlines-hidden FILES w.h header w.cpp unit)

# Unnamed types in a class exported whole, as Qt-style classes declare their
# error codes: an enumeration with no name, and a member of an unnamed union.
set(header [[#include "w_export.h"
class JobPrivate;
class W_EXPORT Job {
 public:
  enum { NoError = 0, KilledError = 1 };
  Job();
  virtual ~Job();
  int error() const;
 private:
  union { int code; unsigned bits; } last;
  JobPrivate* d;
};
]])
set(unit [[#include "w.h"
class JobPrivate { public: int error = Job::NoError; };
Job::Job() : last(), d(new JobPrivate) {}
Job::~Job() { delete d; }
int Job::error() const { return d->error + last.code; }
]])
exports_case(unnamed-types CLASS Job RECORD JobPrivate HEADERS w.h FLAGS ${hidden} FILES w.h header w.cpp unit)

# An export macro of the library's own, written as a standard attribute, as
# g++ wants it beside another one in a class's head ([[nodiscard]] then
# __attribute__ does not compile): its scoped name is not the class's.
set(export [=[#pragma once
#define W_API [[gnu::visibility("default")]]
]=])
set(header [=[#include "w_export.h"
class [[nodiscard]] W_API Fence final {
 public:
  Fence();
  ~Fence();
  long value() const;
 private:
  struct Impl;
  Impl* impl;
};
]=])
set(unit [[#include "w.h"
struct Fence::Impl { long value = 7; };
Fence::Fence() : impl(new Impl) {}
Fence::~Fence() { delete impl; }
long Fence::value() const { return impl->value; }
]])
exports_case(attribute-macro CLASS Fence RECORD Fence::Impl MACRO W_API HEADERS w.h
             FLAGS ${hidden} -fvisibility-inlines-hidden
             FILES w_export.h export w.h header w.cpp unit)
