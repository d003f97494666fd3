#ifndef TALLY_H
#define TALLY_H

#include <memory>

#include "mixed_export.h"

// A count of marks, a value whose copies share one immutable record until
// one of them changes: it holds its record const, and a change makes a
// record of its own.
class MIXED_EXPORT Tally {
 public:
  Tally();

  // Adds `marks` to this tally alone.
  void add(int marks);
  // The marks added.
  int total() const;
  // Whether this tally and `other` share their record.
  bool shares(const Tally& other) const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> d;
};

#endif
