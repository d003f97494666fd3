# The class templates that real libraries export, for
# check_exports_cases.cmake: each library is correct, and the check must
# pass it.
set(hidden -fvisibility=hidden)

# A class template instantiated explicitly, marked on the instantiation in
# the header and in the unit: the instantiation's members are the template's.
set(header [[#include "w_export.h"
struct CacheRecord;
template <typename T> class Cache {
 public:
  Cache();
  ~Cache();
  T get() const;
  void put(const T& value);
  bool empty() const { return get() == T(); }
 private:
  CacheRecord* record;
};
extern template class W_EXPORT Cache<int>;
]])
set(unit [[#include "w.h"
struct CacheRecord { long value; };
template <typename T> Cache<T>::Cache() : record(new CacheRecord{0}) {}
template <typename T> Cache<T>::~Cache() { delete record; }
template <typename T> T Cache<T>::get() const { return static_cast<T>(record->value); }
template <typename T> void Cache<T>::put(const T& value) { record->value = value; }
template class W_EXPORT Cache<int>;
]])
exports_case(template-instantiated CLASS Cache<int> RECORD CacheRecord HEADERS w.h FLAGS ${hidden} -Wno-attributes
             FILES w.h header w.cpp unit FORMATS elf pe)

# A class template of a namespace whose explicit instances are exported,
# with a record nested in it declared with the NO_EXPORT macro: each
# instance passes, judged by its own symbols beside the other's.
# exports_cases_faults.cmake takes grid_header and grid_unit too.
set(grid_header [[#include <memory>
#include "w_export.h"
namespace geo {
template <class T> class Grid {
 public:
  Grid();
  ~Grid();
  T at(int cell) const;
 private:
  struct W_NO_EXPORT Impl;
  std::unique_ptr<Impl> impl_;
};
extern template class W_EXPORT Grid<int>;
extern template class W_EXPORT Grid<double>;
}
]])
set(grid_unit [[#include "w.h"
namespace geo {
template <class T> struct Grid<T>::Impl {
  T cells[4] = {};
  int index(int cell) const { return cell % 4; }
};
template <class T> Grid<T>::Grid() : impl_(new Impl) {}
template <class T> Grid<T>::~Grid() = default;
template <class T> T Grid<T>::at(int cell) const { return impl_->cells[impl_->index(cell)]; }
template class Grid<int>;
template class Grid<double>;
}
]])
foreach(instance int double)
  exports_case(template-nested-record-no-export-${instance} CLASS geo::Grid<${instance}>
               RECORD geo::Grid<${instance}>::Impl HEADERS w.h FLAGS -fvisibility=hidden FILES w.h grid_header w.cpp grid_unit)
endforeach()

# Member templates declared with `class`, defined in the class, whose return
# type is qualified (std::vector<T>): `class T> std::vector<T> ...{` is no
# class's head.
set(header [[#include <cstddef>
#include <vector>
#include "w_export.h"
class W_EXPORT Samples {
 public:
  Samples();
  ~Samples();
  std::size_t size() const;
  double at(std::size_t i) const;
  template <class T> std::vector<T> as() const {
    std::vector<T> out;
    for (std::size_t i = 0; i < size(); ++i) out.push_back(static_cast<T>(at(i)));
    return out;
  }
 private:
  struct Impl;
  Impl* impl;
};
]])
set(unit [[#include "w.h"
struct Samples::Impl { std::vector<double> values{0.5, 1.5}; };
Samples::Samples() : impl(new Impl) {}
Samples::~Samples() { delete impl; }
std::size_t Samples::size() const { return impl->values.size(); }
double Samples::at(std::size_t i) const { return impl->values[i]; }
]])
exports_case(member-template-qualified-return CLASS Samples RECORD Samples::Impl HEADERS w.h
             FLAGS ${hidden} -fvisibility-inlines-hidden FILES w.h header w.cpp unit)
