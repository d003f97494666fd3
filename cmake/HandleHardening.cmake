# Hardening of everything the project builds, through the options target
# handle_build_options: the run-time protections that the OpenSSF "Compiler
# Options Hardening Guide for C and C++" recommends, with its additions for
# executables, shared libraries, x86 and production code. Each is added only
# where this compiler and linker accept it; `cmake` prints what it found.
# HANDLE_HARDENING=OFF leaves them all to whoever builds.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

if(NOT HANDLE_HARDENING)
  message(STATUS "Hardening: off (HANDLE_HARDENING=OFF)")
  return()
endif()

set(applied "")
set(omitted "")

# Adds each flag in ARGN that this toolchain accepts to handle_build_options:
# with COMPILE, to compiling; with COMPILE_AND_LINK, to linking as well, for
# flags whose runtime the driver adds only when it sees them at the link; with
# LINK, a linker flag (LINKER:...), to linking, or with FOR TYPE only to the
# targets of that type.
function(handle_harden how)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOR" "")
  foreach(flag IN LISTS arg_UNPARSED_ARGUMENTS)
    string(REPLACE "LINKER:" "" name "${flag}")
    string(MAKE_C_IDENTIFIER "HANDLE_ACCEPTS${name}" accepted)
    if(how STREQUAL "LINK")
      check_linker_flag(CXX "${flag}" ${accepted})
    else()
      if(how STREQUAL "COMPILE_AND_LINK")
        set(CMAKE_REQUIRED_LINK_OPTIONS "${flag}")
      endif()
      # clang takes a flag that does nothing for its target, such as
      # -fstack-clash-protection for Windows, with only a warning that the
      # flag is unused: a refusal.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CMAKE_REQUIRED_FLAGS -Werror=unused-command-line-argument)
      endif()
      check_cxx_compiler_flag("${flag}" ${accepted})
    endif()
    if(NOT ${accepted})
      list(APPEND omitted "${flag}")
      continue()
    endif()
    list(APPEND applied "${flag}")
    if(NOT how STREQUAL "LINK")
      target_compile_options(handle_build_options INTERFACE "${flag}")
    endif()
    if(arg_FOR)
      target_link_options(handle_build_options INTERFACE
                          "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,${arg_FOR}>:${flag}>")
    elseif(NOT how STREQUAL "COMPILE")
      target_link_options(handle_build_options INTERFACE "${flag}")
    endif()
  endforeach()
  set(applied "${applied}" PARENT_SCOPE)
  set(omitted "${omitted}" PARENT_SCOPE)
endfunction()

# The stack protector. mingw-w64's driver links its runtime, libssp, only when
# the flag is given to the link as well.
if(MINGW)
  handle_harden(COMPILE_AND_LINK -fstack-protector-strong)
else()
  handle_harden(COMPILE -fstack-protector-strong)
endif()
handle_harden(COMPILE -fstack-clash-protection -fstrict-flex-arrays=3
                      # x86's control-flow protection: IBT and the shadow stack.
                      -fcf-protection=full
                      # AArch64's: branch targets (BTI) and signed return
                      # addresses (PAC).
                      -mbranch-protection=standard
                      # The guide's additions for production code.
                      -fno-delete-null-pointer-checks -fno-strict-overflow -fno-strict-aliasing
                      -ftrivial-auto-var-init=zero)

# libstdc++'s precondition checks: a macro, which every compiler takes.
target_compile_definitions(handle_build_options INTERFACE _GLIBCXX_ASSERTIONS)
list(APPEND applied -D_GLIBCXX_ASSERTIONS)

# The C library's checked functions, at the guide's level 3, or at level 2
# where the toolchain has no level 3 (glibc only warns that it treats 3 as 2,
# which the probe takes as a refusal). They need optimisation, so they go only
# where the build optimises. AddressSanitizer checks the same calls itself,
# and the checked functions would bypass its interceptors, so its builds leave
# them out. The probe links a call that the checks rewrite, with the link
# options chosen so far, which must bring the checked function's runtime.
if(HANDLE_SANITIZE)
  list(APPEND omitted "-D_FORTIFY_SOURCE=3 (AddressSanitizer checks the same calls)")
else()
  get_target_property(CMAKE_REQUIRED_LINK_OPTIONS handle_build_options INTERFACE_LINK_OPTIONS)
  if(NOT CMAKE_REQUIRED_LINK_OPTIONS)
    set(CMAKE_REQUIRED_LINK_OPTIONS "")
  endif()
  set(CMAKE_REQUIRED_QUIET ON)
  foreach(level 3 2)
    set(CMAKE_REQUIRED_FLAGS "-O2 -Werror -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${level}")
    check_cxx_source_compiles([[
      #include <cstring>
      int main(int argc, char** argv) {
        char copy[8];
        std::memcpy(copy, argv[0], static_cast<unsigned>(argc) % sizeof copy);
        return copy[0];
      }]] HANDLE_ACCEPTS_FORTIFY_SOURCE_${level})
    if(HANDLE_ACCEPTS_FORTIFY_SOURCE_${level})
      target_compile_options(handle_build_options INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${level}>")
      list(APPEND applied "-D_FORTIFY_SOURCE=${level} (optimised builds)")
      break()
    endif()
    list(APPEND omitted "-D_FORTIFY_SOURCE=${level}")
  endforeach()
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
endif()

# Position-independent executables, and code that can go into them, unless
# whoever builds has turned position-independent code off.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
  if(DEFINED CMAKE_POSITION_INDEPENDENT_CODE AND NOT CMAKE_POSITION_INDEPENDENT_CODE)
    list(APPEND omitted "-fPIE -pie (CMAKE_POSITION_INDEPENDENT_CODE=OFF)")
  elseif(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set_property(TARGET handle_build_options PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
    list(APPEND applied "-fPIE -pie")
  else()
    list(APPEND omitted "-fPIE -pie")
  endif()
endif()

# The linker's part: a non-executable stack, relocations read-only after
# loading and resolved at once, and no needless libraries.
handle_harden(LINK LINKER:-z,noexecstack LINKER:-z,relro LINKER:-z,now LINKER:--as-needed
                   LINKER:--no-copy-dt-needed-entries)
# Refusing dlopen() suits a program. The shared library leaves it out: loading
# it with dlopen() (a plugin host, Python's ctypes) is a legitimate use.
handle_harden(LINK LINKER:-z,nodlopen FOR EXECUTABLE)
# Windows: address space layout randomisation and data execution prevention.
if(WIN32)
  handle_harden(LINK LINKER:--dynamicbase LINKER:--nxcompat)
endif()

list(JOIN applied " " applied)
list(JOIN omitted ", " omitted)
message(STATUS "Hardening: ${applied}")
if(omitted)
  message(STATUS "Hardening: not accepted or left out here: ${omitted}")
endif()
