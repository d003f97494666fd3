#ifndef BRACED_H
#define BRACED_H

#include "faults_export.h"

struct BracedRecord;

// A tolerance kept in a record that its users never see, which its unit
// builds with an aggregate's braces: no fault of the class, but a record
// whose fields no layout can move.
class FAULTS_EXPORT Braced {
 public:
  explicit Braced(double tolerance);
  ~Braced();
  Braced(const Braced&) = delete;
  Braced& operator=(const Braced&) = delete;

  // The tolerance that it was made with.
  double tolerance() const;

 private:
  BracedRecord* record;
};

#endif
