#ifndef HANDLE_H
#define HANDLE_H

// HANDLE_EXPORT marks what a shared Handle library exports: the four
// operations, and nothing else.
#include "handle_export.h"

// The record behind a Handle. It is named here and defined only in the
// implementation unit, so users of Handle never see its layout and need no
// rebuild when it changes.
struct Body;

// One integer that its user can read and change, kept in a record the user
// never sees.
//
// Handle has no constructor and no destructor: its user drives the record's
// life explicitly, keeping to the order that each operation states, and Handle
// checks nothing. A Handle is fresh when it comes into existence, live after
// initialize(), and released after cleanup(). Ending the Handle object's own
// life does nothing to the record, and a copy of a Handle shares its record:
// once one of them is cleaned up, both are released. Distinct Handles may be
// used from distinct threads at once; one Handle used from two threads at once
// needs its users' own synchronisation.
// cppcheck-suppress noConstructor ; by design: initialize() sets smile, not a constructor
class Handle {
 public:
  // Creates a new record whose value is 0 and makes this Handle its owner.
  // Before: the Handle is fresh or released; a record still live here would be
  // lost. After: the Handle is live. If the free store cannot supply the
  // record, std::bad_alloc passes through and the Handle is left as it was.
  HANDLE_EXPORT void initialize();

  // Returns the record's current value.
  // Before: the Handle is live. After: the Handle is unchanged.
  // cppcheck-suppress functionConst ; the operations are non-const by contract
  HANDLE_EXPORT int read();

  // Stores `n` in the record exactly as given; every int is accepted.
  // Before: the Handle is live. After: read() returns `n`.
  HANDLE_EXPORT void change(int n);

  // Writes "Deleting smile..." and a newline to std::cout, flushes it, and only
  // then releases the record. The state of the stream is not examined: a
  // failed write is not reported and the record is released all the same. The
  // text and the newline are two writes, so cleanups in other threads may
  // write between them.
  // Before: the Handle is live. After: the Handle is released; initialize()
  // may make it live again.
  HANDLE_EXPORT void cleanup();

 private:
  // The owned record: indeterminate before the first initialize(), dangling
  // after cleanup().
  Body* smile;
};

#endif  // HANDLE_H
