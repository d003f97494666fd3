#ifndef VISIBLE_H
#define VISIBLE_H

#include "visible_export.h"

struct VisibleRecord;

// A class of a library that leaves every function of its units visible.
class Visible {
 public:
  VISIBLE_EXPORT Visible();
  VISIBLE_EXPORT ~Visible();
  Visible(const Visible&) = delete;
  Visible& operator=(const Visible&) = delete;
  VISIBLE_EXPORT int value() const;

 private:
  VisibleRecord* record;
};

#endif
