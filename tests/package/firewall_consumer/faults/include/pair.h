#ifndef PAIR_H
#define PAIR_H

#include <memory>

#include "faults_export.h"

struct PairRecord;

// A second member beside its pointer: part of the size that every client
// holds.
class Pair {
 public:
  FAULTS_EXPORT Pair();
  FAULTS_EXPORT int value() const;

 private:
  std::shared_ptr<PairRecord> record;
  int generation;
};

#endif
