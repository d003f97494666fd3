// DlopenClient: uses the shared Handle library as a plugin host uses a
// library, without linking it: it loads the library at run time by the name
// that is its one argument (dlopen(), or LoadLibrary() on Windows), finds the
// four operations by their symbols, and takes one Handle through its whole
// life through them. It prints "Deleting smile..." and exits 0 when every
// step works and the value it stores comes back; otherwise it says what
// failed on standard error and exits 1.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "Handle.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

using Lifecycle = void (Handle::*)();
using Read = int (Handle::*)();
using Change = void (Handle::*)(int);

// How the Itanium C++ ABI, which g++, clang and mingw-w64 follow on these
// targets, represents a pointer to a non-virtual member function: the
// function's address, and an adjustment of the object's address, here none.
// A call through it is an ordinary member call, in the member calling
// convention of the target (thiscall on 32-bit Windows).
struct MemberPointer {
  void* address;
  std::ptrdiff_t adjustment;
};

#if defined(_WIN32)
using Library = HMODULE;
Library open_library(const char* name) { return LoadLibraryA(name); }
const char* open_error() { return "LoadLibrary failed"; }
void* symbol_address(Library library, const char* symbol) {
  const FARPROC procedure = GetProcAddress(library, symbol);
  void* address = nullptr;
  static_assert(sizeof procedure == sizeof address, "a procedure's address must fit a pointer");
  std::memcpy(&address, &procedure, sizeof address);
  return address;
}
void close_library(Library library) { FreeLibrary(library); }
#else
using Library = void*;
Library open_library(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }
const char* open_error() { return dlerror(); }
void* symbol_address(Library library, const char* symbol) { return dlsym(library, symbol); }
void close_library(Library library) { dlclose(library); }
#endif

// Sets `member` to the operation named by its Itanium C++ ABI symbol, or says
// that it is missing.
template <typename Member>
bool find(Library library, const char* symbol, Member& member) {
  const MemberPointer representation{symbol_address(library, symbol), 0};
  if (representation.address == nullptr) {
    std::cerr << "DlopenClient: the library has no " << symbol << '\n';
    return false;
  }
  static_assert(sizeof member == sizeof representation, "not the Itanium C++ ABI's member pointer");
  std::memcpy(&member, &representation, sizeof member);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: DlopenClient LIBRARY\n";
    return EXIT_FAILURE;
  }
  const Library library = open_library(argv[1]);
  if (library == nullptr) {
    std::cerr << "DlopenClient: cannot load " << argv[1] << ": " << open_error() << '\n';
    return EXIT_FAILURE;
  }
  Lifecycle initialize = nullptr;
  Lifecycle cleanup = nullptr;
  Read read = nullptr;
  Change change = nullptr;
  if (!(find(library, "_ZN6Handle10initializeEv", initialize) &&
        find(library, "_ZN6Handle7cleanupEv", cleanup) &&
        find(library, "_ZN6Handle4readEv", read) && find(library, "_ZN6Handle6changeEi", change))) {
    return EXIT_FAILURE;
  }
  constexpr int kValue = 0x01020304;
  Handle handle;
  (handle.*initialize)();
  (handle.*change)(kValue);
  const int value = (handle.*read)();
  (handle.*cleanup)();
  close_library(library);
  if (value != kValue) {
    std::cerr << "DlopenClient: read() gave " << value << ", not " << kValue << '\n';
    return EXIT_FAILURE;
  }
  return 0;
}
