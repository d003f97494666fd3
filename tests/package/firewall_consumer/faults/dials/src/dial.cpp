/*
 * Keeps a running angle, not wrapped at 360, and a count of turn() calls in one record.
 */
#include "dial.h"

#include "dial_p.h"

Dial::Dial() : d_ptr(new DialPrivate) {}

Dial::~Dial() = default;

void Dial::turn(int degrees) {
  d_ptr->angle += degrees;
  ++d_ptr->turns;
}

int Dial::angle() const { return d_ptr->angle; }

int Dial::turns() const { return d_ptr->turns; }

int Dial::reading() const { return d_ptr->angle; }
