# A table of check_library_inference.cmake, the macro that the call infers
# marks a class's exports, each row an inference_case() as in
# library_inference_records.cmake.

# A hand-written macro that does not end in _EXPORT, as engines name theirs
# (GFX_API): in a class's head, after an attribute or before a base; and on
# each exported member of a class whose head it does not mark, which takes
# the macro that marks the other classes' heads.
inference_case(own_macro
  HEADER [=[
#if defined(_WIN32)
#define GFX_API __declspec(dllexport)
#else
#define GFX_API [[gnu::visibility("default")]]
#endif
template <class D> class Resource {
 public:
  bool same(const D& other) const { return static_cast<const D&>(*this).id() == other.id(); }
};
class [[nodiscard]] GFX_API Fence final {
 public:
  Fence();
  ~Fence();
  Fence(const Fence&) = delete;
  Fence& operator=(const Fence&) = delete;
 private:
  struct Impl;
  Impl* impl;
};
class GFX_API Texture final : public Resource<Texture> {
 public:
  Texture();
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int id() const;
 private:
  struct Impl;
  Impl* impl;
};
class Timer {
 public:
  GFX_API Timer();
  GFX_API ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
 private:
  struct State;
  State* state = nullptr;
};
]=]
  UNITS units.cpp [=[
#include "own_macro.h"
struct Fence::Impl { long value; };
struct Texture::Impl { int id; };
struct Timer::State { long ticks; };
Fence::Fence() : impl(new Impl) {}
Fence::~Fence() { delete impl; }
Texture::Texture() : impl(new Impl) { impl->id = 1; }
Texture::~Texture() { delete impl; }
int Texture::id() const { return impl->id; }
Timer::Timer() : state(new State) {}
Timer::~Timer() { delete state; }
]=]
  WANTS "checked: Fence: record Fence::Impl, defined in own_macro/src/units.cpp, COPY DELETED, exports marked with GFX_API"
        "checked: Texture: record Texture::Impl, defined in own_macro/src/units.cpp, COPY DELETED, exports marked with GFX_API"
        "checked: Timer: record Timer::State, defined in own_macro/src/units.cpp, COPY DELETED, exports marked with GFX_API")
