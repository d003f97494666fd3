# Linux for 32-bit ARM, hard-float EABI: Debian's arm-linux-gnueabihf-g++, run under qemu-arm.
# Its facts, for the build, the tests and the docs (linux-cross.cmake says each).
set(handle_target_description "32-bit ARM, hard-float")
set(CMAKE_SYSTEM_PROCESSOR arm)
set(handle_target_triple arm-linux-gnueabihf)
set(handle_target_qemu qemu-arm)
set(handle_target_file_type "ELF 32-bit LSB [a-z ]*executable, ARM, EABI5")
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
