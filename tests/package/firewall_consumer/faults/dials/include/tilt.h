#ifndef TILT_H
#define TILT_H

#include "dial.h"
#include "dials_export.h"

// A dial whose d_func() takes the pointer that it inherits for a pointer to
// an int, and whose inline tilt() reads through it: it compiles, and reads
// another field once the record changes.
class DIALS_EXPORT Tilt : public Dial {
 public:
  Tilt();
  ~Tilt() override;

  // Its angle, read in place.
  int tilt() const { return *d_func(); }
  // Its angle, negated.
  int reading() const override;

 private:
  const int* d_func() const { return reinterpret_cast<const int*>(d_ptr.get()); }
};

#endif
