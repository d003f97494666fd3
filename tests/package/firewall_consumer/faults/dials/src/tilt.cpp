/*
 * Reads as the negated angle: turns of 10 and 5 read -15.
 */
#include "tilt.h"

Tilt::Tilt() = default;

Tilt::~Tilt() = default;

int Tilt::reading() const { return -angle(); }
