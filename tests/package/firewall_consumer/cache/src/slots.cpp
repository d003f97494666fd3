#include "slots.h"

#include <cstddef>
#include <vector>

namespace kv {
inline namespace v2 {
inline namespace abi {

// The record: the values, each slot's own, and how many puts filled them.
template <class T>
struct Slots<T>::Impl {
  explicit Impl(std::size_t count) : values(count) {}

  std::vector<T> values;
  long puts = 0;
};

template <class T>
Slots<T>::Slots(std::size_t count) : impl(new Impl(count)) {}

template <class T>
Slots<T>::~Slots() {
  delete impl;
}

template <class T>
Slots<T>::Slots(const Slots& other) : impl(new Impl(*other.impl)) {}

template <class T>
Slots<T>& Slots<T>::operator=(const Slots& other) {
  *impl = *other.impl;
  return *this;
}

template <class T>
void Slots<T>::put(std::size_t at, const T& value) {
  impl->values[at] = value;
  ++impl->puts;
}

template <class T>
T Slots<T>::get(std::size_t at) const {
  return impl->values[at];
}

template <class T>
std::size_t Slots<T>::count() const {
  return impl->values.size();
}

template class Slots<int>;

}  // namespace abi
}  // namespace v2
}  // namespace kv
