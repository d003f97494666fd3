# Every option and cache variable that a user of the build may set, with its
# validation. docs/ and the presets set nothing that is not declared here.
#
# Taken in by another project (add_subdirectory, FetchContent), the project
# declares only what a parent may want: HANDLE_INSTALL and the settings of the
# library's own build. The test suite's and the benchmarks' settings exist only
# where this project is the top level, and the tests' only with BUILD_TESTING
# (CTest's option, which the top-level CMakeLists.txt includes).

option(HANDLE_INSTALL "Install the program, the library and its package" ${PROJECT_IS_TOP_LEVEL})

# The language level of everything the project builds. The installed
# interface asks for none: its users may build at any level from C++98 on.
set(HANDLE_CXX_STANDARD 17 CACHE STRING "C++ level of the project's own build: 17, 20 or 23")
set_property(CACHE HANDLE_CXX_STANDARD PROPERTY STRINGS 17 20 23)
if(NOT HANDLE_CXX_STANDARD MATCHES "^(17|20|23)$")
  message(FATAL_ERROR "HANDLE_CXX_STANDARD must be 17, 20 or 23, not '${HANDLE_CXX_STANDARD}'")
endif()
if(NOT cxx_std_${HANDLE_CXX_STANDARD} IN_LIST CMAKE_CXX_COMPILE_FEATURES)
  message(FATAL_ERROR "unsupported level: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                      "has no C++${HANDLE_CXX_STANDARD} mode that CMake knows")
endif()

option(HANDLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HANDLE_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
if(HANDLE_SANITIZE AND HANDLE_SANITIZE_THREAD)
  message(FATAL_ERROR "HANDLE_SANITIZE and HANDLE_SANITIZE_THREAD cannot both be on: "
                      "AddressSanitizer and ThreadSanitizer cannot instrument one program together")
endif()
option(HANDLE_COVERAGE "Build with g++'s coverage instrumentation, for gcovr" OFF)
if(HANDLE_COVERAGE AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "HANDLE_COVERAGE needs g++, not ${CMAKE_CXX_COMPILER_ID}")
endif()

# A distribution that passes its own flags (dpkg-buildflags, say) turns it off.
option(HANDLE_HARDENING "Build with the OpenSSF guide's hardening options" ON)

# A distribution that installs the library into the system's library folder
# leaves the installed run path out, with this or CMAKE_SKIP_INSTALL_RPATH.
option(HANDLE_INSTALL_RPATH "Give the installed program a run path to the installed library" ON)

if(NOT PROJECT_IS_TOP_LEVEL)
  return()
endif()

option(HANDLE_BUILD_BENCHMARKS "Build the benchmarks (needs Google Benchmark)" OFF)

# Debian's split of a shared library's packages, libhandle1, libhandle-dev
# and the program's, made by CPack's DEB generator in place of the .tar.gz
# (cmake/HandleDebianPackages.cmake). They install into the system's folders,
# where the loader finds the library without a run path.
option(HANDLE_DEB_PACKAGES "Make Debian packages of the shared library, its development files and the program" OFF)
if(HANDLE_DEB_PACKAGES)
  if(NOT BUILD_SHARED_LIBS OR NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    message(FATAL_ERROR "HANDLE_DEB_PACKAGES needs an ELF target and BUILD_SHARED_LIBS=ON")
  endif()
  if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "HANDLE_DEB_PACKAGES needs CMAKE_INSTALL_PREFIX=/usr, not '${CMAKE_INSTALL_PREFIX}'")
  endif()
  if(HANDLE_INSTALL_RPATH AND NOT CMAKE_SKIP_INSTALL_RPATH)
    message(FATAL_ERROR "HANDLE_DEB_PACKAGES needs HANDLE_INSTALL_RPATH=OFF: the library is installed "
                        "into the system's library folder")
  endif()
endif()
option(HANDLE_IWYU "Run include-what-you-use on every unit as part of the build, findings errors" OFF)

if(NOT BUILD_TESTING)
  return()
endif()

# For configurations (32-bit, cross) that an installed GoogleTest does not fit.
set(HANDLE_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build instead of the installed copy")
if(HANDLE_GTEST_SOURCE_DIR AND NOT EXISTS "${HANDLE_GTEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "HANDLE_GTEST_SOURCE_DIR='${HANDLE_GTEST_SOURCE_DIR}' holds no GoogleTest sources")
endif()

# The settings that set this build apart from the builds that already run
# every test alike, for configurations whose other tests another one runs: a
# test that builds a copy of the system, or reads only the sources, is
# registered only where its outcome depends on one of them (see
# handle_test_wanted, HandleTestHelpers.cmake). ALL registers every test.
set(HANDLE_DISTINCT_SETTINGS "ALL" CACHE STRING
    "The settings that set this build apart: ALL, NONE, or a list of compiler, toolchain, library-type, build-type, debian-packages")
set(handle_settings compiler toolchain library-type build-type debian-packages)
if(NOT HANDLE_DISTINCT_SETTINGS MATCHES "^(ALL|NONE)$")
  foreach(setting IN LISTS HANDLE_DISTINCT_SETTINGS)
    if(NOT setting IN_LIST handle_settings)
      list(JOIN handle_settings ", " known)
      message(FATAL_ERROR "HANDLE_DISTINCT_SETTINGS: '${setting}' is none of ALL, NONE, ${known}")
    endif()
  endforeach()
endif()

# Why a shared build compares its binary interface with no baseline: a target
# that can have none says so here. Empty, a shared build without its
# target's baseline fails its ABI tests, which say how to make one.
set(HANDLE_NO_ABI_BASELINE "" CACHE STRING "Why this shared build has no ABI baseline; empty requires one")

# memcheck: AUTO runs the program under valgrind where valgrind is found; any
# true value requires it. handle_valgrind is then the valgrind that the test
# runs, or empty where it does not run.
set(HANDLE_MEMCHECK "AUTO" CACHE STRING "Run the program under valgrind memcheck as a test: AUTO, ON or OFF")
string(TOUPPER "${HANDLE_MEMCHECK}" memcheck)
set(memcheck_required FALSE)
set(handle_valgrind "")
if(NOT memcheck STREQUAL "AUTO" AND HANDLE_MEMCHECK)
  set(memcheck_required TRUE)
endif()
if(HANDLE_MEMCHECK AND NOT (HANDLE_SANITIZE OR HANDLE_SANITIZE_THREAD OR CMAKE_CROSSCOMPILING))
  if(memcheck_required)
    find_program(HANDLE_VALGRIND valgrind REQUIRED)
  else()
    find_program(HANDLE_VALGRIND valgrind)
    if(NOT HANDLE_VALGRIND)
      message(STATUS "valgrind not found: program.memcheck not registered (HANDLE_MEMCHECK=AUTO)")
    endif()
  endif()
  set(handle_valgrind "${HANDLE_VALGRIND}")
elseif(memcheck_required)
  message(FATAL_ERROR "HANDLE_MEMCHECK=${HANDLE_MEMCHECK} cannot run under sanitizers or a cross build")
endif()
unset(memcheck)
unset(memcheck_required)
