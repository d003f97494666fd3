# The faults, for check_exports_cases.cmake: each library breaks the check's
# claim once, and the check must fail with the sentence that says what to
# change.

# A helper with external linkage, in a library that leaves its functions
# visible.
set(header [[#include "w_export.h"
struct MeterRecord;
class Meter {
 public:
  W_EXPORT Meter();
  W_EXPORT int value() const;
 private:
  MeterRecord* record;
};
]])
set(unit [[#include "w.h"
struct MeterRecord { int value; };
int meter_helper(int value) { return value + 1; }
Meter::Meter() : record(nullptr) {}
int Meter::value() const { return meter_helper(0); }
]])
exports_case(helper-visible CLASS Meter RECORD MeterRecord HEADERS w.h FILES w.h header w.cpp unit
             FAILS "it exports meter_helper\\(int\\), which the objects that define Meter's members define and no header declares with W_EXPORT: give it internal linkage")

# An operation of the class unmarked, in a library that leaves its
# functions visible.
set(unit [[#include "w.h"
struct MeterRecord { int value; };
Meter::Meter() : record(nullptr) {}
int Meter::value() const { return 0; }
]])
string(REPLACE "  W_EXPORT int value() const;" "  int value() const;" unmarked "${header}")
exports_case(member-unmarked CLASS Meter RECORD MeterRecord HEADERS w.h FILES w.h unmarked w.cpp unit
             FAILS "it exports Meter::value\\(\\) const, a member of Meter, which no header marks with W_EXPORT \\(Meter is declared at [^ ]*/w.h:3\\)")

# A marked operation that the library does not define.
string(REPLACE "  W_EXPORT int value() const;" "  W_EXPORT int value() const;\n  W_EXPORT void reset();" missing
       "${header}")
exports_case(marked-not-defined CLASS Meter RECORD MeterRecord HEADERS w.h FLAGS -fvisibility=hidden
             FILES w.h missing w.cpp unit FORMATS elf pe
             FAILS "[^ ]*/w.h:7 marks Meter::reset with W_EXPORT, but it does not export it")

# The record nested in a class exported whole, undeclared NO_EXPORT: its
# constructor takes the class's visibility.
set(header [[#include <memory>
#include "w_export.h"
class W_EXPORT Panel {
 public:
  Panel();
  ~Panel();
 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};
]])
set(unit [[#include "w.h"
struct Panel::Impl { Impl() : width(3) {} int width; };
Panel::Panel() : impl(new Impl) {}
Panel::~Panel() = default;
]])
exports_case(nested-record-exported CLASS Panel RECORD Panel::Impl HEADERS w.h FLAGS -fvisibility=hidden
             FILES w.h header w.cpp unit
             FAILS "it exports Panel::Impl::Impl\\(\\), a function of the record Panel::Impl, which shows the record's layout to its clients: declare the record with W_NO_EXPORT \\(struct W_NO_EXPORT Impl;, at [^ ]*/w.h:8\\)")
# The advice declares the record with the class-key that the header gives it.
string(REPLACE "struct Impl;" "class Impl;" class_header "${header}")
string(REPLACE "struct Panel::Impl {" "class Panel::Impl { public:" class_unit "${unit}")
exports_case(nested-class-record-exported CLASS Panel RECORD Panel::Impl HEADERS w.h FLAGS -fvisibility=hidden
             FILES w.h class_header w.cpp class_unit
             FAILS "declare the record with W_NO_EXPORT \\(class W_NO_EXPORT Impl;, at [^ ]*/w.h:8\\)")

# The same with an export macro of the library's own, which has no hiding
# companion for the advice to name: it says what the declaration needs.
set(export [[#pragma once
#define W_API __attribute__((visibility("default")))
]])
string(REPLACE "W_EXPORT" "W_API" header "${header}")
exports_case(nested-record-exported-own-macro CLASS Panel RECORD Panel::Impl MACRO W_API HEADERS w.h
             FLAGS -fvisibility=hidden FILES w_export.h export w.h header w.cpp unit
             FAILS "it exports Panel::Impl::Impl\\(\\), a function of the record Panel::Impl, which shows the record's layout to its clients: declare the record hidden \\(struct __attribute__\\(\\(visibility\\(\"hidden\"\\)\\)\\) Impl;, at [^ ]*/w.h:8, through a macro of the library's beside W_API")
# So with a macro of the library's own whose name ends in EXPORT but not in
# _EXPORT, as wxWidgets' WXDLLEXPORT does: there is no W_DLLNO_EXPORT to name.
string(REPLACE "W_API" "W_DLLEXPORT" dll_export "${export}")
string(REPLACE "W_API" "W_DLLEXPORT" dll_header "${header}")
exports_case(nested-record-exported-dllexport CLASS Panel RECORD Panel::Impl MACRO W_DLLEXPORT HEADERS w.h
             FLAGS -fvisibility=hidden FILES w_export.h dll_export w.h dll_header w.cpp unit
             FAILS "declare the record hidden \\(struct __attribute__\\(\\(visibility\\(\"hidden\"\\)\\)\\) Impl;, at [^ ]*/w.h:8, through a macro of the library's beside W_DLLEXPORT"
             NEVER "NO_EXPORT")

# A polymorphic class exported whole whose vtable a version script hides:
# a client's dynamic_cast and catch across the library need it.
set(header [[#include "w_export.h"
struct ShapeRecord;
class W_EXPORT Shape {
 public:
  Shape();
  virtual ~Shape();
  virtual int sides() const;
 private:
  ShapeRecord* record;
};
]])
set(unit [[#include "w.h"
struct ShapeRecord { int sides; };
Shape::Shape() : record(new ShapeRecord{3}) {}
Shape::~Shape() { delete record; }
int Shape::sides() const { return record->sides; }
]])
set(script [[{ global: extern "C++" { "Shape::*"; }; local: *; };
]])
exports_case(vtable-hidden CLASS Shape RECORD ShapeRecord HEADERS w.h FLAGS -fvisibility=hidden
             FILES w.h header w.cpp unit w.map script LINK "-Wl,--version-script=${WORK_DIR}/vtable-hidden/w.map"
             FAILS "it does not export vtable for Shape, which it defines: [^ ]*/w.h:3 marks Shape whole with W_EXPORT, and a client's dynamic_cast and catch")

# The class's tables exported where only its operations are marked.
string(REPLACE "class W_EXPORT Shape" "class Shape" members "${header}")
string(REPLACE "  Shape();\n  virtual ~Shape();\n  virtual int sides() const;"
               "  W_EXPORT Shape();\n  W_EXPORT virtual ~Shape();\n  W_EXPORT virtual int sides() const;" members
               "${members}")
exports_case(tables-unmarked CLASS Shape RECORD ShapeRecord HEADERS w.h FILES w.h members w.cpp unit
             FAILS "it exports vtable for Shape, which only a class that W_EXPORT marks whole exports: Shape, declared at [^ ]*/w.h:3, is not")

# A marked function that takes the record itself, by value.
set(header [[#include "w_export.h"
struct Body;
class Scale {
 public:
  W_EXPORT Scale();
  W_EXPORT static int weigh(Body body);
 private:
  Body* body;
};
]])
set(unit [[#include "w.h"
struct Body { int grams; };
Scale::Scale() : body(nullptr) {}
int Scale::weigh(Body body) { return body.grams; }
]])
exports_case(record-by-value CLASS Scale RECORD Body HEADERS w.h FLAGS -fvisibility=hidden FILES w.h header w.cpp unit
             FAILS "it exports Scale::weigh\\(Body\\), which takes or gives the record Body itself, not through a pointer")

# The record nested in a class template of a namespace, whose instances are
# exported explicitly, undeclared NO_EXPORT: the record's functions take the
# instance's visibility. Each instance is judged by its own symbols:
# Grid<int>'s check names its own record's functions, none of Grid<double>'s.
string(REPLACE "struct W_NO_EXPORT Impl;" "struct Impl;" header "${grid_header}")
exports_case(template-nested-record-exported CLASS geo::Grid<int> RECORD geo::Grid<int>::Impl HEADERS w.h
             FLAGS -fvisibility=hidden FILES w.h header w.cpp grid_unit
             NEVER "it exports geo::Grid<double>[^ ]*"
             FAILS "it exports geo::Grid<int>::Impl::[A-Za-z]+\\([a-z]*\\)( const)?, a function of the record geo::Grid<int>::Impl, which shows the record's layout to its clients: declare the record with W_NO_EXPORT \\(struct W_NO_EXPORT Impl;, at [^ ]*/w.h:10\\)")
