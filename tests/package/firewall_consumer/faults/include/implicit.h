#ifndef IMPLICIT_H
#define IMPLICIT_H

#include <memory>

#include "faults_export.h"

struct ImplicitRecord;

// Its implicit destructor, inline in every client, deletes the record
// through std::unique_ptr's deleter, which needs it complete.
class Implicit {
 public:
  FAULTS_EXPORT Implicit();
  FAULTS_EXPORT int value() const;

 private:
  std::unique_ptr<ImplicitRecord> record;
};

#endif
