#ifndef UNASSIGNED_H
#define UNASSIGNED_H

#include "faults_export.h"

struct UnassignedRecord;

// Its copy constructor copies the record, in the library; its copy
// assignment, left implicit, copies the pointer, which a client compiled
// with -Wdeprecated-copy is warned of.
class Unassigned {
 public:
  FAULTS_EXPORT Unassigned();
  FAULTS_EXPORT Unassigned(const Unassigned& other);
  FAULTS_EXPORT ~Unassigned();
  FAULTS_EXPORT int value() const;

 private:
  UnassignedRecord* record;
};

#endif
