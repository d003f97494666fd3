/*
 * Passes a start value to a heap record, which value() reads back.
 */
#include "outward.h"

struct Outward::Impl {
  explicit Impl(int start);

  int value;
};

Outward::Impl::Impl(int start) : value(start) {}

Outward::Outward() : impl(new Impl(0x01020304)) {}

Outward::~Outward() = default;

int Outward::value() const { return impl->value; }
