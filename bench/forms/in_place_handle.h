#ifndef HANDLE_BENCH_IN_PLACE_HANDLE_H
#define HANDLE_BENCH_IN_PLACE_HANDLE_H

#include <array>
#include <cstddef>

// For comparison with Handle, not part of the system: the same record kept
// inside the object, in storage of fixed size and alignment, so that no heap
// holds it. Users see only the record's name, but the storage's size and
// alignment are part of this interface: the unit checks at compile time that
// the record fits them.
class InPlaceHandle {
 public:
  // Creates the record in the storage: value 0, extra 1.1F. Allocates nothing.
  InPlaceHandle();

  // Writes "Deleting smile..." and a newline to std::cout, flushes it, and
  // then ends the record's life, as Handle::cleanup() does.
  ~InPlaceHandle();

  InPlaceHandle(const InPlaceHandle&) = delete;
  InPlaceHandle& operator=(const InPlaceHandle&) = delete;
  InPlaceHandle(InPlaceHandle&&) = delete;
  InPlaceHandle& operator=(InPlaceHandle&&) = delete;

  // Returns the record's value; non-const, as Handle::read() is.
  // cppcheck-suppress functionConst ; the same signature as Handle::read()
  int read();

  // Stores `n` in the record exactly as given.
  void change(int n);

 private:
  struct Record;
  // What the record may take. A record that outgrows them does not compile
  // until they grow, and every user is rebuilt.
  static constexpr std::size_t kStorageSize = 8;
  static constexpr std::size_t kStorageAlignment = 4;

  Record* record();

  alignas(kStorageAlignment) std::array<std::byte, kStorageSize> storage_;
};

#endif  // HANDLE_BENCH_IN_PLACE_HANDLE_H
