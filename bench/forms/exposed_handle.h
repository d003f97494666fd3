#ifndef HANDLE_BENCH_EXPOSED_HANDLE_H
#define HANDLE_BENCH_EXPOSED_HANDLE_H

// For comparison with Handle, not part of the system: the same record with no
// firewall at all. Its fields are private members declared here, so every
// unit that includes this header knows the record's layout, and is
// recompiled when the record changes. Its operations are out of line, and
// have the explicit life of Handle's: no constructor, no destructor.
// cppcheck-suppress noConstructor ; by design, as Handle: initialize() sets the fields
class ExposedHandle {
 public:
  // Sets the value to 0 and extra to 1.1F. Allocates nothing.
  void initialize();

  // Returns the value; non-const, as Handle::read() is.
  // cppcheck-suppress functionConst ; the same signature as Handle::read()
  int read();  // NOLINT(readability-make-member-function-const)

  // Stores `n` exactly as given.
  void change(int n);

  // Writes "Deleting smile..." and a newline to std::cout and flushes it, as
  // Handle::cleanup() does; there is no record to release.
  // cppcheck-suppress functionStatic ; an operation of the object, as Handle::cleanup() is
  void cleanup();

 private:
  int value;
  // Part of the layout only; no operation reads or changes it after initialize().
  float extra;
};

#endif  // HANDLE_BENCH_EXPOSED_HANDLE_H
