// Misuses Handle on purpose: a Handle whose life ends without cleanup() leaves
// its record allocated, and nothing points to it any more. life.no_cleanup_leaks
// expects the memory checker's report of that leak.
#include "Handle.h"

namespace {

// The Handle lives in this function's frame alone, so that once it returns no
// pointer to the record is left on the stack for a leak checker to find.
void live_without_cleanup() {
  Handle handle;
  handle.initialize();
  handle.change(1);
}

}  // namespace

int main() {
  live_without_cleanup();
  return 0;
}
