#ifndef SLOTS_H
#define SLOTS_H

#include <cstddef>

#include "cache_export.h"

namespace kv {
// The versions of the library's types, which a client names as kv::Slots:
// its symbols carry them (kv::v2::abi::Slots<int>).
inline namespace v2 {
inline namespace abi {

// A row of `count` values of type T, each slot empty until one is put in
// it, in a record that its users never see. Its members are defined in the
// library, for the type that the library instantiates it with (int); a copy
// holds values of its own.
template <class T>
class Slots {
 public:
  explicit Slots(std::size_t count);
  ~Slots();
  Slots(const Slots& other);
  Slots& operator=(const Slots& other);

  // Puts `value` in slot `at`, which must be below count().
  void put(std::size_t at, const T& value);
  // The value of slot `at`, or T() where it is empty.
  T get(std::size_t at) const;
  std::size_t count() const;

 private:
  struct CACHE_NO_EXPORT Impl;
  Impl* impl;
};

extern template class CACHE_EXPORT Slots<int>;

}  // namespace abi
}  // namespace v2
}  // namespace kv

#endif
