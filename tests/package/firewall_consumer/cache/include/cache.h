#ifndef CACHE_H
#define CACHE_H

#include <cstddef>
#include <memory>
#include <string>

#include "cache_export.h"

// Values of type T by key: it keeps the `capacity` keys last put and forgets
// the oldest beyond them, and counts its hits and misses, in a record that
// its users never see. Its members are defined in the library, for the types
// that the library instantiates it with (int and long). It cannot be copied.
template <class T>
class Cache {
 public:
  // An empty cache that keeps `capacity` keys at most.
  explicit Cache(std::size_t capacity);
  ~Cache();
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  // Keeps `value` under `key`, in place of what `key` held.
  void put(const std::string& key, const T& value);
  // Sets `value` to what `key` holds and says true; or says false.
  bool find(const std::string& key, T& value) const;
  // How many keys it holds.
  std::size_t size() const;
  // How many finds found their key, and how many did not.
  long hits() const;
  long misses() const;

 private:
  // A class nested in an exported instance is exported with it, with the
  // members that the explicit instantiation makes of it: marked hidden.
  struct CACHE_NO_EXPORT Impl;
  std::unique_ptr<Impl> impl;
};

// Instantiated by the library alone, which exports it.
extern template class CACHE_EXPORT Cache<int>;
extern template class CACHE_EXPORT Cache<long>;

using IntCache = Cache<int>;

#endif
