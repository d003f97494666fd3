#ifndef SHALLOW_H
#define SHALLOW_H

#include "faults_export.h"

struct ShallowRecord;

// Its copies, defaulted here, copy the pointer: a copy shares the record that
// the class means to copy.
class Shallow {
 public:
  FAULTS_EXPORT Shallow();
  FAULTS_EXPORT ~Shallow();
  Shallow(const Shallow&) = default;
  Shallow& operator=(const Shallow&) = default;
  FAULTS_EXPORT int value() const;

 private:
  ShallowRecord* record;
};

#endif
