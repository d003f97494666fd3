/*
 * Stores two counts in a record that Glance owns.
 */
#include "glance.h"

struct GlanceRecord {
  // Must stay the first field, as the header's first() reads it by cast.
  int first = 0;
  int second = 0;
};

Glance::Glance() : record(new GlanceRecord) {}

Glance::~Glance() { delete record; }

void Glance::set(int first, int second) {
  record->first = first;
  record->second = second;
}

int Glance::second() const { return record->second; }
