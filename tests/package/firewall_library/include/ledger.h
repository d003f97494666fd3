#ifndef LEDGER_H
#define LEDGER_H

#include <memory>

#include "mixed_export.h"

namespace books {
namespace detail {
struct LedgerData;
}
// The books of this version, which a client names without it.
inline namespace v1 {

// Sums of money entered one at a time, kept in a record that a private
// header of another folder than its unit's defines (src/detail/).
class MIXED_EXPORT Ledger {
 public:
  Ledger();
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  // Enters `cents`, a credit or, below 0, a debit.
  void enter(long cents);
  // The balance, and how many entries made it.
  long balance() const;
  int entries() const;

 private:
  std::unique_ptr<detail::LedgerData> d;
};

}  // namespace v1
}  // namespace books

#endif
