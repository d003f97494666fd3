// CheckingClient: a client that, like UseHandle, sees only the Handle
// interface and takes one Handle through its whole life, but checks what each
// operation gives back. It is compiled once and then linked, or loaded,
// unchanged, with builds of the Handle unit whose record has other layouts:
// had anything it was compiled with known where the record keeps its value,
// a value would come back wrong. It prints "Deleting smile..." and exits 0
// when every value comes back as stored; otherwise it names each wrong one on
// standard error and exits non-zero.
#include <array>
#include <cstdlib>
#include <iostream>

#include "Handle.h"

namespace {

// Values whose four bytes differ from each other, and from what another field
// of the record would hold (1.1F's bits, a double, the free store's leftovers),
// so that a read from the wrong place cannot return them by chance.
constexpr std::array<int, 7> kValues = {0x01020304, -0x76543211,     1, -1,
                                        0x7FFFFFFF, -0x7FFFFFFF - 1, 0};

bool expect_read(Handle& handle, int expected, const char* after) {
  const int got = handle.read();
  if (got == expected) {
    return true;
  }
  std::cerr << "CheckingClient: read() after " << after << " gave " << got << ", not " << expected
            << '\n';
  return false;
}

}  // namespace

int main() {
  Handle handle;
  handle.initialize();
  bool ok = expect_read(handle, 0, "initialize()");
  for (const int n : kValues) {
    handle.change(n);
    ok = expect_read(handle, n, "change()") && ok;
    ok = expect_read(handle, n, "a second read()") && ok;
  }
  handle.cleanup();
  return ok ? 0 : EXIT_FAILURE;
}
