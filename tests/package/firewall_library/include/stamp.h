#ifndef STAMP_H
#define STAMP_H

#include "mixed_export.h"

struct StampRecord;

// A date that its user sets and reads, kept in a record that its users never
// see, defined in a private header, stamp_p.h.
class MIXED_EXPORT Stamp {
 public:
  Stamp();
  ~Stamp();
  Stamp(const Stamp&) = delete;
  Stamp& operator=(const Stamp&) = delete;

  // Sets the date.
  void set(int year, int day);
  // Its year and its day of the year.
  int year() const;
  int day() const;

 private:
  StampRecord* record;
};

#endif
