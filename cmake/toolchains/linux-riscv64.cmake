# Linux for 64-bit RISC-V: Debian's riscv64-linux-gnu-g++, run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(handle_cross_triple riscv64-linux-gnu)
set(handle_cross_qemu qemu-riscv64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
