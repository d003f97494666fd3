/*
 * Fills the record; value must stay first, where the inline value() reads.
 */
#include "peek.h"

struct PeekRecord {
  int value;
  int other;
};

Peek::Peek() : record(new PeekRecord) {
  record->value = 0x01020304;
  record->other = -5;
}

Peek::~Peek() { delete record; }
