#ifndef DRAIN_H
#define DRAIN_H

#include "mixed_export.h"

struct DrainRecord;

// A level that its user fills and drains, kept in a record that its users
// never see. Its destructor, inline here, deletes the record where it is
// incomplete: the record's own destructor never runs.
class MIXED_EXPORT Drain {
 public:
  Drain();
  ~Drain() { delete record; }
  Drain(const Drain&) = delete;
  Drain& operator=(const Drain&) = delete;

  // Adds `amount` to the level.
  void fill(int amount);
  // The level now.
  int level() const;

 private:
  DrainRecord* record;
};

#endif
