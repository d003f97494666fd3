/*
 * Default construction allocates a record starting at 3, which value() reads.
 */
#include "shallow.h"

struct ShallowRecord {
  int value = 3;
};

Shallow::Shallow() : record(new ShallowRecord) {}

Shallow::~Shallow() { delete record; }

int Shallow::value() const { return record->value; }
