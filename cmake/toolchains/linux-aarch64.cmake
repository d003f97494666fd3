# Linux for 64-bit ARM: Debian's aarch64-linux-gnu-g++, run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(handle_cross_triple aarch64-linux-gnu)
set(handle_cross_qemu qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
