/*
 * Holds a year and a day as given; until set() is called, the record's defaults show.
 */
#include "stamp.h"

#include "stamp_p.h"

Stamp::Stamp() : record(new StampRecord) {}

Stamp::~Stamp() { delete record; }

void Stamp::set(int year, int day) {
  record->year = year;
  record->day = day;
}

int Stamp::year() const { return record->year; }

int Stamp::day() const { return record->day; }
