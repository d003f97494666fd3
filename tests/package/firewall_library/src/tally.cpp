/*
 * Changes a tally by building a new record and pointing this tally alone at it.
 */
#include "tally.h"

struct Tally::Impl {
  long long stamp = 0;
  int total = 0;
};

Tally::Tally() : d(std::make_shared<const Impl>()) {}

void Tally::add(int marks) {
  // Copied first, since other tallies may still hold the old record.
  auto next = std::make_shared<Impl>(*d);
  next->total += marks;
  d = std::move(next);
}

int Tally::total() const { return d->total; }

bool Tally::shares(const Tally& other) const { return d == other.d; }
