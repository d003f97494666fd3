#include <iostream>

#include "ledger.h"

// Exits 0 when the balance and the count of entries come back as entered;
// names a wrong one.
int main() {
  books::Ledger ledger;
  ledger.enter(1250);
  ledger.enter(-300);
  int wrong = 0;
  if (ledger.balance() != 950) {
    std::cerr << "balance() gave " << ledger.balance() << ", not 950\n";
    ++wrong;
  }
  if (ledger.entries() != 2) {
    std::cerr << "entries() gave " << ledger.entries() << ", not 2\n";
    ++wrong;
  }
  return wrong == 0 ? 0 : 1;
}
