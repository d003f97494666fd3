// Checks a Cache<int>, named as the template's instance and by its alias,
// and a Cache<long>, the library's other instance,
// through its header alone, and exits 0 when every value comes back as
// stored and every count as made; otherwise it names each wrong one and
// exits 1.
#include <cstdlib>
#include <iostream>
#include <string>

#include "cache.h"

int main() {
  bool ok = true;
  IntCache cache(2);
  Cache<int>& same = cache;
  const std::string keys[] = {"a key longer than a short string's buffer", "b", "c"};
  const int values[] = {0x01020304, -0x0506, 0x0708};
  for (int i = 0; i < 3; ++i) {
    same.put(keys[i], values[i]);
  }
  int value = 0;
  if (cache.find(keys[0], value)) {
    std::cerr << "the oldest of 3 keys in a cache of 2 still gives " << value << '\n';
    ok = false;
  }
  for (int i = 1; i < 3; ++i) {
    value = 0;
    if (!cache.find(keys[i], value) || value != values[i]) {
      std::cerr << "find(\"" << keys[i] << "\") gave " << value << ", not " << values[i] << '\n';
      ok = false;
    }
  }
  cache.put("b", 9);
  if (!cache.find("b", value) || value != 9 || cache.size() != 2) {
    std::cerr << "put(\"b\", 9) over its value left " << value << ", of " << cache.size()
              << " keys, not 9 of 2\n";
    ok = false;
  }
  if (cache.hits() != 3 || cache.misses() != 1) {
    std::cerr << "it counted " << cache.hits() << " hits and " << cache.misses()
              << " misses, not 3 and 1\n";
    ok = false;
  }
  Cache<long> longs(1);
  long held = 0;
  longs.put("a", 0x01020304L);
  if (!longs.find("a", held) || held != 0x01020304L || longs.hits() != 1) {
    std::cerr << "a Cache<long> gave " << held << " after " << longs.hits() << " hits, not "
              << 0x01020304L << " after 1\n";
    ok = false;
  }
  return ok ? 0 : EXIT_FAILURE;
}
