/*
 * Keeps its value in a heap record; copy construction allocates a second one with the same
 * contents.
 */
#include "unassigned.h"

struct UnassignedRecord {
  int value = 4;
};

Unassigned::Unassigned() : record(new UnassignedRecord) {}

Unassigned::Unassigned(const Unassigned& other) : record(new UnassignedRecord(*other.record)) {}

Unassigned::~Unassigned() { delete record; }

int Unassigned::value() const { return record->value; }
