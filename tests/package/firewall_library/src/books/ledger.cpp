#include "ledger.h"

#include "detail/ledger_data.h"

Ledger::Ledger() : d(new LedgerData) {}

Ledger::~Ledger() = default;

void Ledger::enter(long cents) {
  d->balance += cents;
  ++d->entries;
}

long Ledger::balance() const { return d->balance; }

int Ledger::entries() const { return d->entries; }
