# Linux for 64-bit RISC-V: Debian's riscv64-linux-gnu-g++, run under qemu-riscv64.
# Its facts, for the build, the tests and the docs (linux-cross.cmake says each).
set(handle_target_description "64-bit RISC-V")
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(handle_target_triple riscv64-linux-gnu)
set(handle_target_qemu qemu-riscv64)
set(handle_target_file_type "ELF 64-bit LSB [a-z ]*executable, UCB RISC-V")
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
