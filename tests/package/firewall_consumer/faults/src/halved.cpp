/*
 * Keeps its value in a heap record; assignment copies the contents and leaves both pointers
 * unchanged.
 */
#include "halved.h"

struct HalvedRecord {
  int value = 3;
};

Halved::Halved() : record(new HalvedRecord) {}

Halved::~Halved() { delete record; }

Halved& Halved::operator=(const Halved& other) {
  *record = *other.record;
  return *this;
}

int Halved::value() const { return record->value; }
