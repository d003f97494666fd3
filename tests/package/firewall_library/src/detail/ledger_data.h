#ifndef LEDGER_DATA_H
#define LEDGER_DATA_H

namespace books {
namespace detail {

// Ledger's record, for the units that the library builds from src/.
struct LedgerData {
  int entries = 0;
  long balance = 0;
};

}  // namespace detail
}  // namespace books

#endif
