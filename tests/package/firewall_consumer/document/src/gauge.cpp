/*
 * Clamps a position between 0 and the total, and counts each advance, even one that changes
 * nothing.
 */
#include "gauge.h"

// The record, which the class's macro declares.
struct Gauge::Private {
  explicit Private(int pages);

  int total;
  int position = 0;
  int moves = 0;
};

Gauge::Private::Private(int pages) : total(pages) {}

Gauge::Gauge(int total) : d(new Private(total)) {}

// Defaulted here, where Private is complete, as unique_ptr's deleter requires.
Gauge::~Gauge() = default;

void Gauge::advance(int pages) {
  const int to = d->position + pages;
  d->position = to < 0 ? 0 : (to > d->total ? d->total : to);
  ++d->moves;
}

int Gauge::position() const { return d->position; }

int Gauge::total() const { return d->total; }

int Gauge::moves() const { return d->moves; }

// Multiplying before dividing keeps the fraction: 1 of 3 gives 33, not 0.
int Gauge::percent() const { return d->total == 0 ? 0 : d->position * 100 / d->total; }
