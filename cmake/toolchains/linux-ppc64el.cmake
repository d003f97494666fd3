# Linux for 64-bit POWER, little-endian: Debian's powerpc64le-linux-gnu-g++, run under qemu-ppc64le.
# Its facts, for the build, the tests and the docs (linux-cross.cmake says each).
set(handle_target_description "64-bit POWER")
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(handle_target_triple powerpc64le-linux-gnu)
set(handle_target_qemu qemu-ppc64le)
set(handle_target_file_type "ELF 64-bit LSB [a-z ]*executable, 64-bit PowerPC")
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
