# A table of check_library_inference.cmake, the classes and records that
# the call finds: tiny libraries written as real ones write their classes,
# and what the call must find in each. Each row is an inference_case(): its
# id, its header, its units, and the lines of classes.txt that it wants and
# forbids.

# A record at namespace scope behind a raw pointer, copies deleted, no macro
# marking its exports, which the report says how to name; beside
# it, classes that hold one raw pointer and hide nothing: a link to a class
# that the header defines, and a view of one that it defines further on.
inference_case(raw_pointer
  HEADER [=[
namespace pdf {
struct Rect { double x1, y1, x2, y2; };
class RectRef {
 public:
  explicit RectRef(Rect* r) : r_(r) {}
  double width() const { return r_->x2 - r_->x1; }
 private:
  Rect* r_;
};
class Page;
class PageView {
 public:
  explicit PageView(const Page* page);
 private:
  const Page* page_;
};
struct DocumentRec;
class Document {
 public:
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  int pages() const;
 private:
  DocumentRec* rec;
};
class Page {
 public:
  int index() const;
 private:
  int index_;
};
}
]=]
  UNITS document.cpp [=[
#include "raw_pointer.h"
namespace pdf {
struct DocumentRec { int pages; };
Document::Document() : rec(new DocumentRec) { rec->pages = 1; }
Document::~Document() { delete rec; }
int Document::pages() const { return rec->pages; }
}
]=]
  WANTS "checked: pdf::Document: record pdf::DocumentRec, defined in raw_pointer/src/document.cpp, COPY DELETED, no export macro found \\(no word of its class's head, none of its header that ends in _EXPORT, and no macro of another class's head expands to an export mark for a client\\): EXPORT_MACRO names the one that does"
  FORBIDS ".*RectRef.*" ".*PageView.*")

# Records of one name in two namespaces, each in a private header of its
# own, and a nested record of that name too: each class's record is the one
# that its full name names, not every definition of its last name.
inference_case(same_names
  HEADER [=[
namespace pdf {
struct Impl;
class Stream {
 public:
  Stream();
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
 private:
  Impl* d;
};
class Page {
 public:
  Page();
  ~Page();
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;
 private:
  class Impl;
  Impl* const impl_;
};
}
namespace font {
struct Impl;
class Face {
 public:
  Face();
  ~Face();
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
 private:
  Impl* impl;
};
}
]=]
  UNITS stream_p.h [=[
namespace pdf {
struct Impl { int pos; };
}
]=]
        font_p.h [=[
namespace font {
struct Impl { int units; };
}
]=]
        stream.cpp [=[
#include "same_names.h"
#include "stream_p.h"
pdf::Stream::Stream() : d(new Impl) {}
pdf::Stream::~Stream() { delete d; }
]=]
        page.cpp [=[
#include "same_names.h"
namespace pdf {
class Page::Impl { public: int index; };
Page::Page() : impl_(new Impl) {}
Page::~Page() { delete impl_; }
}
]=]
        face.cpp [=[
#include "same_names.h"
#include "font_p.h"
font::Face::Face() : impl(new Impl) {}
font::Face::~Face() { delete impl; }
]=]
  WANTS "checked: pdf::Stream: record pdf::Impl, defined in same_names/src/stream_p.h, .*"
        "checked: pdf::Page: record pdf::Page::Impl, defined in same_names/src/page.cpp, .*"
        "checked: font::Face: record font::Impl, defined in same_names/src/font_p.h, .*")

# A record declared in another namespace than its class's, named from the
# global namespace (::detail::LexerState); a standard type named so is none.
inference_case(global_qualified
  HEADER [=[
#include <string>
namespace detail {
struct LexerState;
}
namespace pdf {
class Label {
 public:
  explicit Label(::std::string* text) : text_(text) {}
 private:
  ::std::string* text_;
};
class Lexer {
 public:
  Lexer();
  ~Lexer();
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;
 private:
  ::detail::LexerState* state;
};
}
]=]
  UNITS lexer.cpp [=[
#include "global_qualified.h"
namespace detail {
struct LexerState { int line; };
}
pdf::Lexer::Lexer() : state(new detail::LexerState) {}
pdf::Lexer::~Lexer() { delete state; }
]=]
  WANTS "checked: pdf::Lexer: record detail::LexerState, defined in global_qualified/src/lexer.cpp, COPY DELETED, .*"
  FORBIDS ".*Label.*")

# Class templates whose pointers are to a template parameter: a scoped
# pointer and a growable array, which own what they hold and hide no record.
inference_case(template_parameters
  HEADER [=[
template <class T> class ScopedPtr {
 public:
  explicit ScopedPtr(T* p = 0) : ptr(p) {}
  ~ScopedPtr() { delete ptr; }
  T* operator->() const { return ptr; }
 private:
  ScopedPtr(const ScopedPtr&);
  ScopedPtr& operator=(const ScopedPtr&);
  T* ptr;
};
template <typename Item, int Grow = 8> class GooList {
 public:
  GooList() : items(0), count(0) {}
  ~GooList() { delete[] items; }
 private:
  Item* items;
  int count;
};
]=]
  UNITS list.cpp [=[
#include "template_parameters.h"
int list_unit_instances() { ScopedPtr<int> p(new int(1)); GooList<long> l; return *p.operator->(); }
]=]
  FORBIDS ".*ScopedPtr.*" ".*GooList.*")

# A class that holds a second member beside its pointer cannot be checked,
# and says so; EXCLUDE leaves such a class out, with its reason.
inference_case(second_member
  HEADER [=[
struct CounterRec;
struct GaugeRec;
class Counter {
 public:
  Counter();
  ~Counter();
  Counter(const Counter&) = delete;
  Counter& operator=(const Counter&) = delete;
 private:
  CounterRec* rec;
  int generation;
};
class Gauge {
 public:
  Gauge();
  ~Gauge();
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;
 private:
  GaugeRec* rec;
  int generation;
};
]=]
  UNITS counter.cpp [=[
#include "second_member.h"
struct CounterRec { int value = 0; };
struct GaugeRec { int value = 0; };
Counter::Counter() : rec(new CounterRec), generation(0) {}
Counter::~Counter() { delete rec; }
Gauge::Gauge() : rec(new GaugeRec), generation(0) {}
Gauge::~Gauge() { delete rec; }
]=]
  WANTS "cannot be checked: Counter: .*: it holds a second member \\(generation\\) beside its pointer rec, .*"
        "left out: Gauge: its generation is read in place"
  FORBIDS "cannot be checked: Gauge.*"
  EXCLUDE Gauge "its generation is read in place")
