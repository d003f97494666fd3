# The build settings of everything the project builds, gathered in one
# options target, handle_build_options, that each target links privately
# (handle_configure_target): the language level, the warning sets, the
# sanitizers and coverage instrumentation, reproducibility, and the debug
# information that valgrind can read. Hardening (HandleHardening.cmake) and
# the Windows runtime's link (HandleWindowsRuntime.cmake) feed the same target.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# The system's own units, and code built as they are, compile with the strict
# set; tests and benchmarks, whose framework macros trip it, with the basic.
set(HANDLE_STRICT_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wcast-align -Wnon-virtual-dtor -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion
    # The compile-time checks of the OpenSSF hardening guide.
    -Wformat=2 -Wimplicit-fallthrough -Werror=format-security)
# Its checks that only GCC has.
foreach(flag -Wtrampolines -Wbidi-chars=any)
  string(MAKE_C_IDENTIFIER "HANDLE_ACCEPTS${flag}" accepted)
  check_cxx_compiler_flag("${flag}" ${accepted})
  if(${accepted})
    list(APPEND HANDLE_STRICT_WARNINGS "${flag}")
  endif()
endforeach()
set(HANDLE_BASIC_WARNINGS -Wall -Wextra -Wpedantic)
set(HANDLE_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(HANDLE_THREAD_SANITIZER_FLAGS -fsanitize=thread -fno-omit-frame-pointer)

# Usage requirements shared by every target: the language level and, when
# HANDLE_SANITIZE, HANDLE_SANITIZE_THREAD or HANDLE_COVERAGE is on, the
# instrumentation, which must reach every object and the link alike.
add_library(handle_build_options INTERFACE)
target_compile_features(handle_build_options INTERFACE cxx_std_${HANDLE_CXX_STANDARD})
if(HANDLE_SANITIZE)
  target_compile_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
  target_link_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
endif()
if(HANDLE_SANITIZE_THREAD)
  target_compile_options(handle_build_options INTERFACE ${HANDLE_THREAD_SANITIZER_FLAGS})
  target_link_options(handle_build_options INTERFACE ${HANDLE_THREAD_SANITIZER_FLAGS})
endif()
if(HANDLE_COVERAGE)
  # The counters updated atomically: the threads tests run the unit in
  # several threads at once, whose plain updates race and leave counts that
  # gcov cannot read.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fprofile-update=atomic HANDLE_ACCEPTS_PROFILE_UPDATE_ATOMIC)
  set(coverage_flags --coverage)
  if(HANDLE_ACCEPTS_PROFILE_UPDATE_ATOMIC)
    list(APPEND coverage_flags -fprofile-update=atomic)
  endif()
  target_compile_options(handle_build_options INTERFACE ${coverage_flags})
  target_link_options(handle_build_options INTERFACE --coverage)
endif()

# Reproducible builds: the same sources make the same bytes from any source
# and build folder. Both folders are mapped to "." in debug information and
# __FILE__; the build folder last, which wins where it lies inside the source
# folder. Coverage builds keep the real paths: gcov finds the sources by the
# paths in its notes files, which would otherwise depend on the folder that it
# runs in. PE headers carry no link time.
check_cxx_compiler_flag(-ffile-prefix-map=old=new HANDLE_ACCEPTS_FILE_PREFIX_MAP)
if(HANDLE_ACCEPTS_FILE_PREFIX_MAP AND NOT HANDLE_COVERAGE)
  target_compile_options(handle_build_options INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                                                        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()
if(WIN32)
  check_linker_flag(CXX LINKER:--no-insert-timestamp HANDLE_ACCEPTS_no_insert_timestamp)
  if(HANDLE_ACCEPTS_no_insert_timestamp)
    target_link_options(handle_build_options INTERFACE LINKER:--no-insert-timestamp)
  endif()
endif()

# valgrind 3.19 cannot read the DWARF 5 debug information that clang writes
# by default from version 14 on, so a build whose program runs under memcheck
# (handle_valgrind, HandleOptions.cmake) writes DWARF 4.
if(handle_valgrind)
  target_compile_options(handle_build_options INTERFACE
    "$<$<AND:$<CXX_COMPILER_ID:Clang>,$<CONFIG:Debug,RelWithDebInfo>>:-gdwarf-4>")
endif()
