/*
 * Keeps a tolerance in a heap record, filled by braces in field order.
 */
#include "braced.h"

struct BracedRecord {
  double tolerance;
  int uses;
};

Braced::Braced(double tolerance) : record(new BracedRecord{tolerance, 0}) {}

Braced::~Braced() { delete record; }

double Braced::tolerance() const { return record->tolerance; }
