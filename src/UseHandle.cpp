// UseHandle: takes one Handle through its whole life, seeing only the Handle
// interface. It prints "Deleting smile..." and exits 0; when that line cannot
// be written it says so on standard error and exits non-zero.
#include <cstdlib>
#include <iostream>

#include "Handle.h"

int main() {
  Handle handle;
  handle.initialize();
  handle.read();
  handle.change(1);
  handle.cleanup();
  // cleanup() does not report a failed write or flush; the stream remembers it.
  if (!std::cout) {
    std::cerr << "UseHandle: error: could not write to standard output\n";
    return EXIT_FAILURE;
  }
  return 0;
}
