#ifndef DIAL_P_H
#define DIAL_P_H

// The record of a Dial, and of each class derived from it, for the
// library's units alone.
struct DialPrivate {
  int angle = 0;
  int turns = 0;
};

#endif
