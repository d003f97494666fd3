#include <iostream>

#include "stamp.h"
// A test that reaches into the library's sources, for its default: a change
// of the record compiles it again.
#include "stamp_p.h"

// Exits 0 when the date comes back as set, and a new stamp holds the
// record's default; names a wrong one.
int main() {
  Stamp stamp;
  int wrong = stamp.year() == StampRecord{}.year ? 0 : 1;
  stamp.set(2027, 3);
  if (stamp.year() != 2027 || stamp.day() != 3) {
    std::cerr << "the date came back as " << stamp.year() << ", day " << stamp.day() << '\n';
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
