# Linux for 64-bit ARM: Debian's aarch64-linux-gnu-g++, run under qemu-aarch64.
# Its facts, for the build, the tests and the docs (linux-cross.cmake says each).
set(handle_target_description "64-bit ARM")
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(handle_target_triple aarch64-linux-gnu)
set(handle_target_qemu qemu-aarch64)
set(handle_target_file_type "ELF 64-bit LSB [a-z ]*executable, ARM aarch64")
# Its branch protection, BTI and PAC, which every object must carry.
set(handle_target_branch_protection bti)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
