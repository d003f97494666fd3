/*
 * Keeps the value in a heap record, owned from construction to destruction.
 */
#include "exposed.h"

Exposed::Exposed() : record(new ExposedRecord) { record->value = 6; }

Exposed::~Exposed() { delete record; }

int Exposed::value() const { return record->value; }
