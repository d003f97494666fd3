#ifndef CURSOR_H
#define CURSOR_H

#include "mixed_export.h"

// A C-heritage handle: the record is named through a typedef, and so is the
// pointer to it, which is all that the class holds.
typedef struct cursor_state cursor_state_t;
typedef cursor_state_t* cursor_handle;

// A position in a text of lines, moved a column or a line at a time.
class MIXED_EXPORT Cursor {
 public:
  Cursor();
  ~Cursor();
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // Moves one column on, or to the start of the next line.
  void advance();
  void next_line();
  // Where it stands, each counted from 1.
  int line() const;
  int column() const;

 private:
  cursor_handle h_;
};

#endif
