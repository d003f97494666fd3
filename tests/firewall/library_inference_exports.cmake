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

# Words in a head that do not mark export, as a client's preprocessor
# expands them: one that expands to a deprecated attribute (Dial, whose
# members each carry the mark), one that expands to nothing (Knob), and one
# beside the mark, before it or after it (Lever, Q_DECL_DEPRECATED's form;
# Slider). A word that ends in _EXPORT but hides (DIALS_NO_EXPORT) marks
# nothing either.
inference_case(head_words
  HEADER [=[
#define DIALS_API __attribute__((visibility("default")))
#define DIALS_NO_EXPORT __attribute__((visibility("hidden")))
#define DIALS_DEPRECATED __attribute__((__deprecated__))
#define DIALS_FINAL_HELPER
class DIALS_DEPRECATED Dial {
 public:
  DIALS_API Dial();
  DIALS_API ~Dial();
  Dial(const Dial&) = delete;
  Dial& operator=(const Dial&) = delete;
  DIALS_NO_EXPORT void reset();
 private:
  struct Impl;
  Impl* impl;
};
class DIALS_FINAL_HELPER Knob {
 public:
  DIALS_NO_EXPORT void reset();
  DIALS_API Knob();
  DIALS_API ~Knob();
  Knob(const Knob&) = delete;
  Knob& operator=(const Knob&) = delete;
 private:
  struct Impl;
  Impl* impl;
};
class DIALS_API DIALS_DEPRECATED Lever {
 public:
  Lever();
  ~Lever();
  Lever(const Lever&) = delete;
  Lever& operator=(const Lever&) = delete;
 private:
  struct Impl;
  Impl* impl;
};
class DIALS_DEPRECATED [[nodiscard]] DIALS_API Slider {
 public:
  Slider();
  ~Slider();
  Slider(const Slider&) = delete;
  Slider& operator=(const Slider&) = delete;
 private:
  struct Impl;
  Impl* impl;
};
]=]
  UNITS units.cpp [=[
#include "head_words.h"
struct Dial::Impl { long value; };
struct Knob::Impl { long value; };
struct Lever::Impl { long value; };
struct Slider::Impl { long value; };
Dial::Dial() : impl(new Impl) {}
Dial::~Dial() { delete impl; }
void Dial::reset() {}
Knob::Knob() : impl(new Impl) {}
Knob::~Knob() { delete impl; }
void Knob::reset() {}
Lever::Lever() : impl(new Impl) {}
Lever::~Lever() { delete impl; }
Slider::Slider() : impl(new Impl) {}
Slider::~Slider() { delete impl; }
]=]
  WANTS "checked: Dial: record Dial::Impl, defined in head_words/src/units.cpp, COPY DELETED, exports marked with DIALS_API"
        "checked: Knob: record Knob::Impl, defined in head_words/src/units.cpp, COPY DELETED, exports marked with DIALS_API"
        "checked: Lever: record Lever::Impl, defined in head_words/src/units.cpp, COPY DELETED, exports marked with DIALS_API"
        "checked: Slider: record Slider::Impl, defined in head_words/src/units.cpp, COPY DELETED, exports marked with DIALS_API")

# A static build's export macro expands to nothing, and so does every word
# of the heads: the words are then taken as written, and the report names
# the macro that a shared build marks with.
inference_case(static_marks
  HEADER [=[
#define METER_EXPORT
#define METER_DEPRECATED
class METER_EXPORT Meter {
 public:
  Meter();
  ~Meter();
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
 private:
  struct Impl;
  Impl* impl;
};
]=]
  UNITS units.cpp [=[
#include "static_marks.h"
struct Meter::Impl { long value; };
Meter::Meter() : impl(new Impl) {}
Meter::~Meter() { delete impl; }
]=]
  WANTS "checked: Meter: record Meter::Impl, defined in static_marks/src/units.cpp, COPY DELETED, exports marked with METER_EXPORT")
