#ifndef HALVED_H
#define HALVED_H

#include "faults_export.h"

struct HalvedRecord;

// Its copy assignment copies the record, in the library; its copy
// constructor, defaulted here, copies the pointer.
class Halved {
 public:
  FAULTS_EXPORT Halved();
  FAULTS_EXPORT ~Halved();
  Halved(const Halved&) = default;
  FAULTS_EXPORT Halved& operator=(const Halved& other);
  FAULTS_EXPORT int value() const;

 private:
  HalvedRecord* record;
};

#endif
