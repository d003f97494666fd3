/*
 * Multiplies the shared record's 4 by the object's own generation, 1.
 */
#include "pair.h"

#include <memory>

struct PairRecord {
  int value = 4;
};

Pair::Pair() : record(std::make_shared<PairRecord>()), generation(1) {}

int Pair::value() const { return record->value * generation; }
