/*
 * Builds a record whose starting value, 100 under LEAK_STARTS_HIGH, the constructor overwrites
 * with 1.
 */
#include "leak.h"

#include <string>

struct LeakRecord {
  int value
#if defined(LEAK_STARTS_HIGH)
      = 100
#endif
      ;
  std::string name = "a name longer than a short string's buffer";
};

Leak::Leak() : record(new LeakRecord) { record->value = 1; }

int Leak::value() const { return record->value; }
