#ifndef LEAK_H
#define LEAK_H

#include "faults_export.h"

struct LeakRecord;

// Its destructor, inline here, deletes a record that is incomplete here.
class Leak {
 public:
  FAULTS_EXPORT Leak();
  ~Leak() { delete record; }
  Leak(const Leak&) = delete;
  Leak& operator=(const Leak&) = delete;
  FAULTS_EXPORT int value() const;

 private:
  LeakRecord* record;
};

#endif
