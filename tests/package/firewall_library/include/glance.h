#ifndef GLANCE_H
#define GLANCE_H

#include "mixed_export.h"

struct GlanceRecord;

// Two counts that its user sets, kept in a record that its users never see;
// but its inline first() reads the record's first bytes through a cast of
// the pointer, which compiles, and reads another field once the record's
// layout changes.
class MIXED_EXPORT Glance {
 public:
  Glance();
  ~Glance();
  Glance(const Glance&) = delete;
  Glance& operator=(const Glance&) = delete;

  // Sets the two counts.
  void set(int first, int second);
  // The first count, read in place.
  int first() const { return *reinterpret_cast<const int*>(record); }
  // The second count.
  int second() const;

 private:
  GlanceRecord* record;
};

#endif
