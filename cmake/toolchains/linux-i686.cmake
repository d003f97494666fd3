# 32-bit x86 Linux with the host's g++: Debian's g++-12-multilib, and
# linux-libc-dev:i386 for the kernel's 32-bit headers (g++-multilib, which
# would link them, conflicts with Debian's cross compilers). GoogleTest, when
# built from its sources here, compiles C as well.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT "-m32")
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-m32")
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# Its facts, for the tests: what `file` says of its programs, and x86's
# branch protection, IBT and SHSTK, which every object must carry.
set(handle_target_file_type "ELF 32-bit LSB [a-z ]*executable, Intel 80386")
set(handle_target_branch_protection cet)
set(handle_target_line_end lf)
