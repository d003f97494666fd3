# Linux for 64-bit POWER, little-endian: Debian's powerpc64le-linux-gnu-g++, run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(handle_cross_triple powerpc64le-linux-gnu)
set(handle_cross_qemu qemu-ppc64le)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
