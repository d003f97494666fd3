#include "visible.h"

struct VisibleRecord {
  int value = 8;
};

// A function of the unit's own, with external linkage, which the library
// exports since it hides nothing by default.
int visible_helper(const VisibleRecord& record) { return record.value; }

Visible::Visible() : record(new VisibleRecord) {}

Visible::~Visible() { delete record; }

int Visible::value() const { return visible_helper(*record); }
