#include <iostream>

#include "cursor.h"

// Exits 0 when a cursor stands where its moves took it; names what went
// wrong.
int main() {
  Cursor cursor;
  cursor.advance();
  cursor.advance();
  int wrong = 0;
  if (cursor.line() != 1 || cursor.column() != 3) {
    std::cerr << "two columns on gave " << cursor.line() << ":" << cursor.column() << ", not 1:3\n";
    ++wrong;
  }
  cursor.next_line();
  cursor.advance();
  if (cursor.line() != 2 || cursor.column() != 2) {
    std::cerr << "a line and a column on gave " << cursor.line() << ":" << cursor.column()
              << ", not 2:2\n";
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
