/*
 * Stores the last value in the object and the count in a heap record, instantiated for int.
 */
#include "stash.h"

template <class T>
struct Stash<T>::Impl {
  int kept = 0;
};

// last_() value-initializes, so an int gives 0 before any keep().
template <class T>
Stash<T>::Stash() : impl(new Impl), last_() {}

template <class T>
Stash<T>::~Stash() = default;

template <class T>
void Stash<T>::keep(const T& value) {
  last_ = value;
  ++impl->kept;
}

template <class T>
T Stash<T>::last() const {
  return last_;
}

template <class T>
int Stash<T>::kept() const {
  return impl->kept;
}

// Marked by the header's declaration alone, as cache/ explains.
template class Stash<int>;
