/*
 * Sums amounts in a heap record; each total() call also counts one read.
 */
#include "tally.h"

struct Tally::Private {
  int total = 0;
};

Tally::Tally() : d(new Private) {}

Tally::~Tally() = default;

void Tally::add(int amount) { d->total += amount; }

int Tally::total() const {
  ++d_reads;
  return d->total;
}

int Tally::reads() const { return d_reads; }
