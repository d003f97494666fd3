# Linux for 64-bit IBM z/Architecture, big-endian: Debian's s390x-linux-gnu-g++, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(handle_cross_triple s390x-linux-gnu)
set(handle_cross_qemu qemu-s390x)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
