# Linux for 32-bit ARM, hard-float EABI: Debian's arm-linux-gnueabihf-g++, run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(handle_cross_triple arm-linux-gnueabihf)
set(handle_cross_qemu qemu-arm)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
