/*
 * Creates, reads and deletes a record whose layout reach_p.h supplies.
 */
#include "reach.h"

#include "reach_p.h"

Reach::Reach() : record(new ReachRecord) {}

Reach::~Reach() { delete record; }

int Reach::value() const { return record->value; }
