/*
 * Allocates the record, starting at 2, and hands ownership to the unique_ptr.
 */
#include "implicit.h"

struct ImplicitRecord {
  int value = 2;
};

Implicit::Implicit() : record(new ImplicitRecord) {}

int Implicit::value() const { return record->value; }
