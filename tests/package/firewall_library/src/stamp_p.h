#ifndef STAMP_P_H
#define STAMP_P_H

// The record of a Stamp, which only the library's units should include.
struct StampRecord {
  int year = 1970;
  int day = 1;
};

#endif
