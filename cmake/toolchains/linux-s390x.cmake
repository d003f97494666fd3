# Linux for 64-bit IBM z/Architecture, big-endian: Debian's s390x-linux-gnu-g++, run under qemu-s390x.
# Its facts, for the build, the tests and the docs (linux-cross.cmake says each).
set(handle_target_description "64-bit IBM Z")
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(handle_target_triple s390x-linux-gnu)
set(handle_target_qemu qemu-s390x)
set(handle_target_file_type "ELF 64-bit MSB [a-z ]*executable, IBM S/390")
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
