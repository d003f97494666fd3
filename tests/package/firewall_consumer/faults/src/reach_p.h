/*
 * Completes ReachRecord for reach.cpp and reach_checks.cpp, which compares against its default.
 */
#ifndef REACH_P_H
#define REACH_P_H

struct ReachRecord {
  int value = 7;
};

#endif
