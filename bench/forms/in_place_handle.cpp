#include "in_place_handle.h"

#include <iostream>
#include <memory>
#include <new>

struct InPlaceHandle::Record {
  int value;
  // The same record as a Handle's: part of the layout only.
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  float extra;
};

namespace {
constexpr float kInitialExtra = 1.1F;
}  // namespace

// The record that the constructor made in the storage. Inline, so that each
// operation reaches the storage directly, even where the unit is built as
// position-independent code, which could otherwise interpose this function.
inline InPlaceHandle::Record* InPlaceHandle::record() {
  return std::launder(reinterpret_cast<Record*>(storage_.data()));
}

// cppcheck-suppress uninitMemberVar ; storage_ is raw storage that the record is made in
InPlaceHandle::InPlaceHandle() {
  static_assert(sizeof(Record) <= kStorageSize,
                "the record outgrows its in-place storage: raise kStorageSize");
  static_assert(kStorageAlignment % alignof(Record) == 0,
                "the record needs a stricter alignment than its in-place storage has");
  // The fields are set by name, as Handle::initialize() sets them, so that
  // the record may change its layout.
  ::new (static_cast<void*>(storage_.data())) Record();
  record()->value = 0;
  record()->extra = kInitialExtra;
}

InPlaceHandle::~InPlaceHandle() {
  // endl flushes, so the line is out before the record goes.
  std::cout << "Deleting smile..." << std::endl;
  std::destroy_at(record());
}

int InPlaceHandle::read() { return record()->value; }

void InPlaceHandle::change(int n) { record()->value = n; }
