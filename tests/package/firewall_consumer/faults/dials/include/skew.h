#ifndef SKEW_H
#define SKEW_H

#include <cstddef>

#include "dial.h"
#include "dials_export.h"

// A dial whose d_func() finds the count of its turns by arithmetic on the
// pointer that it inherits, an int's bytes past the record's start, and
// whose inline skew() reads through it: it compiles, and reads another
// field once the record changes.
class DIALS_EXPORT Skew : public Dial {
 public:
  Skew();
  ~Skew() override;

  // How many turns it made, read in place.
  int skew() const { return *d_func(); }
  // Its angle times its turns.
  int reading() const override;

 private:
  const int* d_func() const {
    return reinterpret_cast<const int*>(reinterpret_cast<const char*>(d_ptr.get()) + sizeof(int));
  }
};

#endif
