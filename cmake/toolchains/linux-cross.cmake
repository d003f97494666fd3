# Linux on another architecture, built by Debian's cross compiler for the
# multiarch tuple `handle_cross_triple` (g++-TRIPLE), with that compiler's
# sysroot, /usr/TRIPLE, from Debian's cross packages, and run under qemu-user
# (`handle_cross_qemu`) through cmake/scripts/qemu-run.sh, which every test
# that starts a built program uses: nothing relies on the kernel's binfmt_misc
# to run a foreign program. An architecture's own file sets the two variables
# and CMAKE_SYSTEM_PROCESSOR, then includes this one.
foreach(variable handle_cross_triple handle_cross_qemu CMAKE_SYSTEM_PROCESSOR)
  if(NOT ${variable})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: an architecture's toolchain file sets ${variable}")
  endif()
endforeach()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${handle_cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${handle_cross_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${handle_cross_triple})
set(handle_cross_sysroot /usr/${handle_cross_triple})
set(CMAKE_FIND_ROOT_PATH "${handle_cross_sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/qemu-run.sh" ${handle_cross_qemu}
                                  "${handle_cross_sysroot}")
