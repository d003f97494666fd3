# 32-bit Windows console programs with the i686 mingw-w64 toolchain (Debian's
# g++-mingw-w64-i686, whose posix flavour has std::mutex for GoogleTest),
# linked statically so that they need no DLLs, and run under wine (Debian's
# wine and wine32). A shared build (BUILD_SHARED_LIBS) links the C++ runtime
# dynamically instead: handle.dll and the programs that load it must share one
# runtime, or each would have its own std::cout.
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
set(emulator "${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh")
if(BUILD_SHARED_LIBS)
  # wine finds the runtime's DLLs where the toolchain keeps them, as Windows
  # would on PATH: the C++ runtime's, and the stack protector's that hardened
  # builds link.
  set(dll_dirs "")
  foreach(dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND dll_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  foreach(dir IN LISTS dll_dirs)
    list(APPEND emulator -L "${dir}")
  endforeach()
else()
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
