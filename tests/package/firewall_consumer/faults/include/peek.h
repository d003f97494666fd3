#ifndef PEEK_H
#define PEEK_H

#include "faults_export.h"

struct PeekRecord;

// An inline operation that reads the record's first bytes through a cast of
// its pointer: it compiles, and reads another field once the record changes.
class Peek {
 public:
  FAULTS_EXPORT Peek();
  FAULTS_EXPORT ~Peek();
  Peek(const Peek&) = delete;
  Peek& operator=(const Peek&) = delete;
  int value() const { return *reinterpret_cast<const int*>(record); }

 private:
  PeekRecord* record;
};

#endif
