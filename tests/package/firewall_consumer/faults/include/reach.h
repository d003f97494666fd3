#ifndef REACH_H
#define REACH_H

#include "faults_export.h"

struct ReachRecord;

// A class whose record is in a private header, src/reach_p.h.
class Reach {
 public:
  FAULTS_EXPORT Reach();
  FAULTS_EXPORT ~Reach();
  Reach(const Reach&) = delete;
  Reach& operator=(const Reach&) = delete;
  FAULTS_EXPORT int value() const;

 private:
  ReachRecord* record;
};

#endif
