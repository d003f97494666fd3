/*
 * Reads a dial as its angle plus its count of clicks.
 */
#include "crowded.h"

Crowded::Crowded() : clicks_(0) {}

Crowded::~Crowded() = default;

void Crowded::click() { ++clicks_; }

int Crowded::clicks() const { return clicks_; }

int Crowded::reading() const { return angle() + clicks_; }
