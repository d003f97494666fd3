# 32-bit Windows console programs with the i686 mingw-w64 toolchain (Debian's
# g++-mingw-w64-i686, whose posix flavour has std::mutex for GoogleTest), run
# under wine (Debian's wine and wine32). How the programs link the C++ runtime
# is the project's decision (cmake/HandleWindowsRuntime.cmake), not the
# toolchain's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# A folder given in CMAKE_PREFIX_PATH, as a variable or in the environment,
# holds packages for the target, as it would for any other build: each is a
# root of its own, so that find_package() looks in it as it is, and not only
# under the target's root, where the mode ONLY would move it.
set(handle_target_prefixes ${CMAKE_PREFIX_PATH})
if(DEFINED ENV{CMAKE_PREFIX_PATH})
  string(REPLACE ":" ";" handle_environment_prefixes "$ENV{CMAKE_PREFIX_PATH}")
  list(APPEND handle_target_prefixes ${handle_environment_prefixes})
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${handle_target_prefixes})
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh")
# Its facts, for the tests: what `file` says of its programs, the CR LF that
# the Windows C runtime writes for a newline, and no ELF branch protection.
set(handle_target_file_type "PE32 executable \\(console\\) Intel 80386")
set(handle_target_line_end crlf)
set(handle_target_branch_protection none)
