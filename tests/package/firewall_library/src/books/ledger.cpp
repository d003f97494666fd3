/*
 * Keeps a running balance and a count: entering 1250 and then -300 leaves 950 and 2.
 */
#include "ledger.h"

#include "detail/ledger_data.h"

namespace books {
inline namespace v1 {

Ledger::Ledger() : d(new detail::LedgerData) {}

// LedgerData must be complete here for unique_ptr to delete it.
Ledger::~Ledger() = default;

void Ledger::enter(long cents) {
  d->balance += cents;
  ++d->entries;
}

long Ledger::balance() const { return d->balance; }

int Ledger::entries() const { return d->entries; }

}  // namespace v1
}  // namespace books
