// Checks an Account through its header alone, and exits 0 when every value
// comes back as stored; otherwise it names each wrong one and exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "account.h"

int main() {
  bool ok = true;
  Account account("Ada Lovelace, whose name is longer than a short string's buffer");
  const long deposits[] = {0x01020304L, -7L, 250L};
  long expected = 0;
  for (const long cents : deposits) {
    account.deposit(cents);
    expected += cents;
    if (account.balance() != expected) {
      std::cerr << "balance() gave " << account.balance() << ", not " << expected << '\n';
      ok = false;
    }
  }
  const std::string summary = "Ada Lovelace, whose name is longer than a short string's buffer: " +
                              std::to_string(expected);
  if (account.summary() != summary) {
    std::cerr << "summary() gave '" << account.summary() << "', not '" << summary << "'\n";
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
