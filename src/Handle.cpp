#include "Handle.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <type_traits>

// What the record's field types assume of the platform.
static_assert(std::is_same_v<int, std::int32_t>, "Body::value must be a 32-bit int");
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == sizeof(std::uint32_t),
              "Body::extra must be an IEEE 754 single-precision float");

// The hidden record. It has no constructor: initialize() sets its fields.
struct Body {
  int value;
  // Part of the record's layout only; no operation reads or changes it.
  float extra;
};

namespace {
constexpr float kInitialExtra = 1.1F;
}  // namespace

void Handle::initialize() {
  // cppcheck-suppress publicAllocationError ; the caller keeps the order: no record is live here
  smile = new Body;
  smile->value = 0;
  smile->extra = kInitialExtra;
}

int Handle::read() { return smile->value; }

void Handle::change(int n) { smile->value = n; }

void Handle::cleanup() {
  // endl flushes, so the line is out before the record goes.
  std::cout << "Deleting smile..." << std::endl;
  delete smile;
}
