#ifndef TALLY_H
#define TALLY_H

#include <memory>

#include "faults_export.h"

// Declares the record of Class, Class::Private, and the pointer that holds
// it; and, beside them, a count of reads: part of the size that every client
// of Class holds. Written in the class's body, with no ';' after it.
#define FAULTS_DECLARE_COUNTED_PRIVATE(Class) \
  struct FAULTS_NO_EXPORT Private;            \
  std::unique_ptr<Private> d;                 \
  mutable int d_reads = 0;

// A running total, exported whole, whose record, pointer and count of reads
// its macro declares.
class FAULTS_EXPORT Tally {
 public:
  Tally();
  ~Tally();
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

  void add(int amount);
  int total() const;
  // How many times total() was read.
  int reads() const;

 private:
  FAULTS_DECLARE_COUNTED_PRIVATE(Tally)
};

#endif
