# The table of check_library_inference.cmake: tiny libraries written as
# real ones write their classes, and what the call must find in each. Each
# row is an inference_case(): its id, its header, its units, and the lines
# of classes.txt that it wants and forbids.

# A record at namespace scope behind a raw pointer, copies deleted; beside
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
  WANTS "checked: pdf::Document: record pdf::DocumentRec, defined in raw_pointer/src/document.cpp, COPY DELETED, no export macro found"
  FORBIDS ".*RectRef.*" ".*PageView.*")
