#ifndef CENSUS_H
#define CENSUS_H

#include "mixed_export.h"

// Counts readings, those rejected beyond a limit, and their mean; its unit
// builds its record with designated initialisers, in its fields' order,
// which reordered cannot move and keep.
class MIXED_EXPORT Census {
 public:
  explicit Census(double limit);
  ~Census();
  Census(const Census&) = delete;
  Census& operator=(const Census&) = delete;

  // Counts `value`, rejected where it exceeds the limit.
  void add(double value);
  // The readings counted, rejected ones among them.
  int readings() const;
  int rejected() const;
  // The mean of the readings not rejected, 0 where there is none.
  double mean() const;

 private:
  struct Counts;
  Counts* counts;
};

#endif
