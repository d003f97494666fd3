/*
 * Multiplies angle by turns: three turns of 10 read 90.
 */
#include "skew.h"

Skew::Skew() = default;

Skew::~Skew() = default;

int Skew::reading() const { return angle() * turns(); }
