// Code that sees only the Handle interface, built with one PROBE_ macro. The
// interface must be usable on its own, and the record must be out of reach:
// its size and its fields are unusable because Body is incomplete here.
#include <type_traits>

#include "Handle.h"

template <typename T, typename = void>
struct IsComplete : std::false_type {};
template <typename T>
struct IsComplete<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

#if defined(PROBE_INTERFACE_ALONE)
// Compiles: a user names Body and drives a Handle without Body's definition.
static_assert(!IsComplete<Body>::value, "the Handle interface must not define Body");
int drive(Handle& handle) {
  Body* const unused = nullptr;
  static_cast<void>(unused);
  handle.initialize();
  handle.change(1);
  const int n = handle.read();
  handle.cleanup();
  return n;
}
#elif defined(PROBE_SIZE)
// Must not compile: the record's size is unknown here.
auto body_size() { return sizeof(Body); }
#elif defined(PROBE_FIELD)
// Must not compile: the record's fields are unknown here.
int body_value(const Body* body) { return body->value; }
#else
#error "define one of PROBE_INTERFACE_ALONE, PROBE_SIZE, PROBE_FIELD"
#endif
