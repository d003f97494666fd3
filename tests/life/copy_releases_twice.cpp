// Misuses Handle on purpose: a copy of a live Handle shares its record, so
// cleaning up both releases that one record twice. life.copy_releases_twice
// expects the memory checker's report of the second release.
#include "Handle.h"

int main() {
  Handle handle;
  handle.initialize();
  Handle copy = handle;
  handle.cleanup();
  copy.cleanup();
  return 0;
}
