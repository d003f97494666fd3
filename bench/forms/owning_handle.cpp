#include "owning_handle.h"

#include <iostream>

struct OwningHandle::Record {
  int value;
  // The same record as a Handle's: part of the layout only.
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  float extra;
};

namespace {
constexpr float kInitialExtra = 1.1F;
}  // namespace

// The fields are set by name, as Handle::initialize() sets them, so that the
// record may change its layout.
OwningHandle::OwningHandle() : record_(std::make_unique<Record>()) {
  record_->value = 0;
  record_->extra = kInitialExtra;
}

OwningHandle::~OwningHandle() {
  // endl flushes, so the line is out before the record goes.
  std::cout << "Deleting smile..." << std::endl;
}

int OwningHandle::read() { return record_->value; }

void OwningHandle::change(int n) { record_->value = n; }
