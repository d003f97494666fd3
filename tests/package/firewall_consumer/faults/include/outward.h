#ifndef OUTWARD_H
#define OUTWARD_H

#include <memory>

#include "faults_export.h"

// A class exported whole whose nested record is declared without
// FAULTS_NO_EXPORT: nested in the class, it is exported with it, and the
// constructor that the unit defines for it is among the library's exports.
class FAULTS_EXPORT Outward {
 public:
  Outward();
  ~Outward();
  Outward(const Outward&) = delete;
  Outward& operator=(const Outward&) = delete;

  int value() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

#endif
