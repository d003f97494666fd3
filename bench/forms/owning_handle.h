#ifndef HANDLE_BENCH_OWNING_HANDLE_H
#define HANDLE_BENCH_OWNING_HANDLE_H

#include <memory>

// For comparison with Handle, not part of the system: the same record behind
// a std::unique_ptr that the constructor fills and the out-of-line destructor
// releases. Its users see only the record's name, as Handle's users do, but
// need call nothing to create or release it.
class OwningHandle {
 public:
  // Creates the record on the free store: value 0, extra 1.1F.
  // std::bad_alloc passes through.
  OwningHandle();

  // Writes "Deleting smile..." and a newline to std::cout, flushes it, and
  // then releases the record, as Handle::cleanup() does.
  ~OwningHandle();

  OwningHandle(const OwningHandle&) = delete;
  OwningHandle& operator=(const OwningHandle&) = delete;
  OwningHandle(OwningHandle&&) = delete;
  OwningHandle& operator=(OwningHandle&&) = delete;

  // Returns the record's value; non-const, as Handle::read() is.
  // cppcheck-suppress functionConst ; the same signature as Handle::read()
  int read();  // NOLINT(readability-make-member-function-const)

  // Stores `n` in the record exactly as given.
  void change(int n);

 private:
  struct Record;
  std::unique_ptr<Record> record_;
};

#endif  // HANDLE_BENCH_OWNING_HANDLE_H
