#ifndef STASH_H
#define STASH_H

#include <memory>

#include "faults_export.h"

// A class template whose instance holds, beside its pointer to the record, a
// member of the argument's type: part of the size that every client holds,
// and a size that the argument sets.
template <class T>
class Stash {
 public:
  Stash();
  ~Stash();
  Stash(const Stash&) = delete;
  Stash& operator=(const Stash&) = delete;

  // Keeps `value`, which last() then gives.
  void keep(const T& value);
  T last() const;
  // How many values it kept.
  int kept() const;

 private:
  struct FAULTS_NO_EXPORT Impl;
  std::unique_ptr<Impl> impl;
  T last_;
};

extern template class FAULTS_EXPORT Stash<int>;

#endif
