#ifndef CORE_LIST_H
#define CORE_LIST_H

#include <vector>

namespace core {

// A list of values in plain sight: a template, whose members its users
// compile.
template <typename T>
class List {
 public:
  void push(const T& value);
  unsigned int size() const;
  const T* data() const;

 private:
  std::vector<T> values_;
};

template <typename T>
void List<T>::push(const T& value) {
  values_.push_back(value);
}

template <typename T>
unsigned int List<T>::size() const {
  return static_cast<unsigned int>(values_.size());
}

template <typename T>
const T* List<T>::data() const {
  return values_.data();
}

}  // namespace core

#endif
