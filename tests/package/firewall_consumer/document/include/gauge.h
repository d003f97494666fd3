#ifndef GAUGE_H
#define GAUGE_H

#include "document_export.h"
#include "document_macros.h"

// How far a reader is through a document of a number of pages, exported
// whole; its record and the pointer to it are declared by the library's
// macro. It cannot be copied.
class DOCUMENT_EXPORT Gauge {
 public:
  // At page 0 of `total`.
  explicit Gauge(int total);
  ~Gauge();
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;

  // Moves `pages` on, never past the last page nor back before the first.
  void advance(int pages);
  int position() const;
  int total() const;
  // How many times it was moved.
  int moves() const;
  // Its position, in percent of the total, rounded down.
  int percent() const;

 private:
  DOCUMENT_DECLARE_PRIVATE(Gauge)
};

#endif
