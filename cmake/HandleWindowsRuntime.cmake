# How a mingw-w64 build's programs get the C++ runtime. A static build links
# its programs statically, C++ runtime included, so that they need no DLL; a
# shared one links the runtime dynamically, so that the programs and
# handle.dll share one runtime, and one std::cout, and uses the toolchain's
# own DLLs, which the install module installs beside them. Decided each time
# the project configures, from BUILD_SHARED_LIBS.
if(NOT BUILD_SHARED_LIBS)
  target_link_options(handle_build_options INTERFACE
                      "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-static>")
endif()

# The toolchain's DLLs, the C++ runtime among them.
#
# Sets HANDLE_MINGW_RUNTIME_DIRS, the folders that the compiler's links
# search for libraries and that hold DLLs, where the runtime dependencies of
# what the project builds are found, and HANDLE_MINGW_RUNTIME_DLLS, the names
# of the DLLs in them. The folders are those that CMake read from the link
# line of its own probe, CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES: the compiler's
# own, and those that the toolchain file names (clang links g++'s runtime
# from g++'s folder). In a shared build, the tests' emulator is told the
# folders, as Windows would find them on PATH.
set(search_dirs ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
set(HANDLE_MINGW_RUNTIME_DIRS "")
set(HANDLE_MINGW_RUNTIME_DLLS "")
foreach(dir IN LISTS search_dirs)
  file(GLOB dlls LIST_DIRECTORIES false RELATIVE "${dir}" "${dir}/*.dll")
  if(dlls)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND HANDLE_MINGW_RUNTIME_DIRS "${dir}")
    list(APPEND HANDLE_MINGW_RUNTIME_DLLS ${dlls})
  endif()
endforeach()
list(REMOVE_DUPLICATES HANDLE_MINGW_RUNTIME_DIRS)
list(REMOVE_DUPLICATES HANDLE_MINGW_RUNTIME_DLLS)
if(NOT HANDLE_MINGW_RUNTIME_DIRS)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no folder of DLLs on its library search path")
endif()

if(BUILD_SHARED_LIBS AND CMAKE_CROSSCOMPILING_EMULATOR)
  foreach(dir IN LISTS HANDLE_MINGW_RUNTIME_DIRS)
    list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -L "${dir}")
  endforeach()
endif()
