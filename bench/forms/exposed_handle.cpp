#include "exposed_handle.h"

#include <iostream>

namespace {
constexpr float kInitialExtra = 1.1F;
}  // namespace

void ExposedHandle::initialize() {
  value = 0;
  extra = kInitialExtra;
}

// Non-const, with the same signature as Handle::read().
int ExposedHandle::read() { return value; }  // NOLINT(readability-make-member-function-const)

void ExposedHandle::change(int n) { value = n; }

// An operation, as Handle::cleanup() is, though it touches no field.
void ExposedHandle::cleanup() {  // NOLINT(readability-convert-member-functions-to-static)
  // endl flushes, as Handle::cleanup() does.
  std::cout << "Deleting smile..." << std::endl;
}
