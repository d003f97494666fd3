/*
 * Counts a line and a column up from 1; a new line puts the column back to 1.
 */
#include "cursor.h"

struct cursor_state {
  int line = 1;
  int column = 1;
};

Cursor::Cursor() : h_(new cursor_state) {}

Cursor::~Cursor() { delete h_; }

void Cursor::advance() { ++h_->column; }

void Cursor::next_line() {
  ++h_->line;
  h_->column = 1;
}

int Cursor::line() const { return h_->line; }

int Cursor::column() const { return h_->column; }
