#include "cache.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>

// The record: the values, the keys from the oldest put, and the counts.
template <class T>
struct Cache<T>::Impl {
  explicit Impl(std::size_t most) : capacity(most) {}

  std::size_t capacity;
  std::map<std::string, T> values;
  std::deque<std::string> order;
  long hits = 0;
  long misses = 0;
};

template <class T>
Cache<T>::Cache(std::size_t capacity) : impl(new Impl(capacity)) {}

template <class T>
Cache<T>::~Cache() = default;

template <class T>
void Cache<T>::put(const std::string& key, const T& value) {
  if (impl->values.count(key) == 0) {
    impl->order.push_back(key);
    if (impl->order.size() > impl->capacity) {
      impl->values.erase(impl->order.front());
      impl->order.pop_front();
    }
  }
  impl->values[key] = value;
}

template <class T>
bool Cache<T>::find(const std::string& key, T& value) const {
  const auto found = impl->values.find(key);
  if (found == impl->values.end()) {
    ++impl->misses;
    return false;
  }
  ++impl->hits;
  value = found->second;
  return true;
}

template <class T>
std::size_t Cache<T>::size() const {
  return impl->values.size();
}

template <class T>
long Cache<T>::hits() const {
  return impl->hits;
}

template <class T>
long Cache<T>::misses() const {
  return impl->misses;
}

// Its mark is the header's declaration's: g++ ignores, and warns of, a mark
// given again on the instantiation once the declaration has given it.
template class Cache<int>;
template class Cache<long>;
