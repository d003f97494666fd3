# Linux on another architecture, built by Debian's cross compiler for the
# multiarch tuple `handle_target_triple` (g++-TUPLE, Debian's package of the
# same name), with that compiler's sysroot, /usr/TUPLE, from Debian's cross
# packages, and run under qemu-user (`handle_target_qemu`) through
# cmake/scripts/qemu-run.sh, which every test that starts a built program
# uses: nothing relies on the kernel's binfmt_misc to run a foreign program.
# An architecture's own file, linux-ARCH.cmake, states its facts, then
# includes this one: handle_target_description, CMAKE_SYSTEM_PROCESSOR,
# handle_target_triple, handle_target_qemu, handle_target_file_type (what
# `file` must say of its programs), and handle_target_branch_protection where
# its objects must carry one (bti).
foreach(variable handle_target_description CMAKE_SYSTEM_PROCESSOR handle_target_triple handle_target_qemu
                 handle_target_file_type)
  if(NOT ${variable})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: an architecture's toolchain file sets ${variable}")
  endif()
endforeach()
if(NOT DEFINED handle_target_branch_protection)
  set(handle_target_branch_protection none)
endif()
set(handle_target_line_end lf)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${handle_target_triple}-gcc)
set(CMAKE_CXX_COMPILER ${handle_target_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${handle_target_triple})
set(handle_cross_sysroot /usr/${handle_target_triple})
set(CMAKE_FIND_ROOT_PATH "${handle_cross_sysroot}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/qemu-run.sh" ${handle_target_qemu}
                                  "${handle_cross_sysroot}")
