// What a live record costs in memory, for each form: for 1, 1,000 and
// 1,000,000 objects of the form alive at once, the object's own size, the
// bytes that the free store was asked for, and the heap in use, as glibc's
// mallinfo2() counts it, block overhead included. It prints one CSV row a
// form and a count:
//   form,objects,object_bytes,requested_bytes,heap_bytes
// The forms are a Handle, the owning form, the in-place form and the plain
// record of the same two fields. glibc's per-thread cache would keep freed
// blocks counted as in use, so the program runs itself again without it.
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <vector>

#include "Handle.h"
#include "discarded_output.h"
#include "in_place_handle.h"
#include "owning_handle.h"

namespace {

// The bytes that the free store has been asked for while `counting`.
bool counting = false;
std::size_t requested = 0;

// The record's two fields, in plain sight; only their size matters here.
struct PlainBody {
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  int value;
  // cppcheck-suppress unusedStructMember ; kept so the record matches the hidden one
  float extra;
};
constexpr float kInitialExtra = 1.1F;

// How each form's life starts and ends in storage of its own.
struct HandleLife {
  using Object = Handle;
  static constexpr const char* kName = "handle";
  static Object* start(void* place) {
    // cppcheck-suppress legacyUninitvar ; initialize() is what makes a fresh Handle live
    auto* const handle = ::new (place) Handle;
    handle->initialize();
    return handle;
  }
  static void end(Object* handle) { handle->cleanup(); }
};

struct OwningLife {
  using Object = OwningHandle;
  static constexpr const char* kName = "owning";
  static Object* start(void* place) { return ::new (place) OwningHandle; }
  static void end(Object* form) { form->~OwningHandle(); }
};

struct InPlaceLife {
  using Object = InPlaceHandle;
  static constexpr const char* kName = "in_place";
  static Object* start(void* place) { return ::new (place) InPlaceHandle; }
  static void end(Object* form) { form->~InPlaceHandle(); }
};

struct PlainLife {
  using Object = PlainBody;
  static constexpr const char* kName = "plain";
  static Object* start(void* place) { return ::new (place) PlainBody{0, kInitialExtra}; }
  static void end(Object* /*body*/) {}
};

std::size_t heap_in_use() { return mallinfo2().uordblks; }

// Brings `count` objects of the form to life at once, in storage made before
// counting starts, and prints what they take.
template <typename Life>
void measure(std::size_t count) {
  using Object = typename Life::Object;
  struct alignas(Object) Slot {
    // cppcheck-suppress unusedStructMember ; the storage that an object is made in
    std::array<std::byte, sizeof(Object)> bytes;
  };
  const std::unique_ptr<Slot[]> slots(new Slot[count]);  // NOLINT(modernize-avoid-c-arrays)
  std::vector<Object*> objects;
  objects.reserve(count);

  const std::size_t heap_before = heap_in_use();
  requested = 0;
  counting = true;
  for (std::size_t i = 0; i < count; ++i) {
    objects.push_back(Life::start(&slots[i]));
  }
  counting = false;
  const std::size_t heap = heap_in_use() - heap_before;
  const std::size_t asked = requested;
  for (Object* const object : objects) {
    Life::end(object);
  }
  std::printf("%s,%zu,%zu,%zu,%zu\n", Life::kName, count, sizeof(Object), asked, heap);
}

template <typename Life>
void measure_each_count() {
  for (const std::size_t count : {std::size_t{1}, std::size_t{1000}, std::size_t{1000000}}) {
    measure<Life>(count);
  }
}

}  // namespace

int main(int /*argc*/, char** argv) {
  constexpr const char* kNoCache = "glibc.malloc.tcache_count=0";
  const char* const tunables = std::getenv("GLIBC_TUNABLES");
  if (tunables == nullptr || std::strcmp(tunables, kNoCache) != 0) {
    if (setenv("GLIBC_TUNABLES", kNoCache, 1) != 0 || execv("/proc/self/exe", argv) != 0) {
      std::perror("handle_memory: cannot run itself again without the per-thread cache");
      return EXIT_FAILURE;
    }
  }
  // Each life ends with the line.
  const DiscardedOutput quiet;
  std::printf("form,objects,object_bytes,requested_bytes,heap_bytes\n");
  measure_each_count<HandleLife>();
  measure_each_count<OwningLife>();
  measure_each_count<InPlaceLife>();
  measure_each_count<PlainLife>();
  return std::fflush(stdout) == 0 ? 0 : EXIT_FAILURE;
}

// Replaced global allocation functions: the single-object forms count what
// they are asked for; the array and nothrow forms call these by default.
void* operator new(std::size_t size) {
  if (counting) {
    requested += size;
  }
  void* const p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
