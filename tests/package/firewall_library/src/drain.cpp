#include "drain.h"

#include <string>

// The record, with a member whose destructor a delete of the incomplete
// record would skip.
struct DrainRecord {
  int level = 0;
  std::string history;
};

Drain::Drain() : record(new DrainRecord) {}

void Drain::fill(int amount) {
  record->level += amount;
  record->history += '+';
}

int Drain::level() const { return record->level; }
