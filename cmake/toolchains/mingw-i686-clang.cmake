# 32-bit Windows console programs built by clang (Debian's clang-16) for the
# i686 mingw-w64 target, with the C++ library, runtime and start files of the
# mingw-w64 g++ of mingw-i686.cmake, whose target, tools and wine launcher this
# file takes in unchanged; only the compilers differ.
#
# The thread model is g++'s: posix. A shared build's programs and handle.dll
# must load the very libstdc++-6.dll (and libgcc_s_dw2-1.dll) that the g++
# shared build ships, so that the two compilers' DLLs can stand in for each
# other; the win32 flavour's DLLs are other files, and only the posix
# libstdc++-6.dll imports libwinpthread-1.dll. The posix flavour's headers call
# pthread_* inline, and its static libraries need them too, so every link
# takes libwinpthread as g++-posix's driver always does: clang's -pthread puts
# -lpthread after the C++ library, where a static link needs it (a -lpthread
# among the user's libraries would come before it and leave them unresolved).
#
# clang 16, not Debian's default clang 14: clang 14 adds the host's
# /usr/include and /usr/lib to a mingw-w64 build's search paths, so that a
# header or library missing from the target's folders is taken silently from
# the host's.
include("${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake")

# Asks the mingw-w64 g++ for the file `name` of its own installation and sets
# `var` to the folder that holds it; fails if g++ does not have it.
function(handle_mingw_gxx_folder var name)
  execute_process(COMMAND "${handle_mingw_gxx}" "-print-file-name=${name}"
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${handle_mingw_gxx} -print-file-name=${name} found no ${name} ('${path}')")
  endif()
  get_filename_component(folder "${path}" DIRECTORY)
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()

set(handle_mingw_gxx "${CMAKE_CXX_COMPILER}")
execute_process(COMMAND "${handle_mingw_gxx}" -dumpmachine
                OUTPUT_VARIABLE handle_mingw_machine OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# clang finds no g++ installation in Debian's folders (12-posix, 12-win32), so
# it is told each thing it takes from there:
# - the C++ library's headers, as its own, in place of the ones it guesses;
handle_mingw_gxx_folder(handle_cxx_headers include/c++/iostream)
set(handle_stdlib_headers "")
foreach(dir "${handle_cxx_headers}" "${handle_cxx_headers}/${handle_mingw_machine}"
            "${handle_cxx_headers}/backward")
  if(NOT IS_DIRECTORY "${dir}")
    message(FATAL_ERROR "${handle_mingw_gxx}'s C++ library has no folder ${dir}")
  endif()
  string(APPEND handle_stdlib_headers " -stdlib++-isystem ${dir}")
endforeach()
# - g++'s crtbegin.o and crtend.o, which register the program's DWARF unwind
#   tables with libgcc's unwinder: without them, mingw-w64's own start files
#   leave every exception uncaught;
handle_mingw_gxx_folder(handle_start_files crtbegin.o)
# - the folder of libstdc++, libgcc and libssp.
handle_mingw_gxx_folder(handle_runtime_libraries libstdc++.a)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET "${handle_mingw_machine}")
set(CMAKE_CXX_COMPILER_TARGET "${handle_mingw_machine}")
# -B and -pthread act at the link alone (for this target clang's -pthread
# defines nothing), which CMake gives the compile flags too; the library folder
# goes to the link flags, since clang warns at every compile that it is unused.
set(CMAKE_C_FLAGS_INIT "-B${handle_start_files} -pthread")
set(CMAKE_CXX_FLAGS_INIT "${handle_stdlib_headers} -B${handle_start_files} -pthread")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-L${handle_runtime_libraries}")
endforeach()
# The target's binutils, which the g++ build has too: the linker that clang's
# driver runs, and the tools that make archives and read, strip and check the
# built files, rather than the LLVM tools that CMake would pick for clang.
foreach(tool AR:ar RANLIB:ranlib NM:nm OBJDUMP:objdump OBJCOPY:objcopy STRIP:strip READELF:readelf
             DLLTOOL:dlltool ADDR2LINE:addr2line LINKER:ld)
  string(REPLACE ":" ";" tool "${tool}")
  list(GET tool 0 variable)
  list(GET tool 1 name)
  find_program(CMAKE_${variable} "${handle_mingw_machine}-${name}" REQUIRED)
endforeach()
