#ifndef EXPOSED_H
#define EXPOSED_H

#include "faults_export.h"

// The record, defined here, where every client sees its layout.
struct ExposedRecord {
  int value;
};

class Exposed {
 public:
  FAULTS_EXPORT Exposed();
  FAULTS_EXPORT ~Exposed();
  Exposed(const Exposed&) = delete;
  Exposed& operator=(const Exposed&) = delete;
  FAULTS_EXPORT int value() const;

 private:
  ExposedRecord* record;
};

#endif
