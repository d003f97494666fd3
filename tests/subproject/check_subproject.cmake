# Takes a copy of the project in as a subproject of another, the way WAY
# names (see parent/CMakeLists.txt), and fails unless the parent gets what a
# subproject owes it: Handle::handle links and the client runs; the parent's
# cache has no BUILD_TESTING from this project and its build no test or CDash
# target of this project; its install installs nothing of this project, and
# installs the program, the library and its package once HANDLE_INSTALL is set;
# and a parent that links nothing of it builds nothing of it, and has
# handle_add_firewall_tests() all the same.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=... -DSHARED=... -DWAY=add_subdirectory|fetchcontent|function
#              -P check_subproject.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(copy "${WORK_DIR}/handle")
set(build "${WORK_DIR}/build")
handle_copy_sources("${copy}")
set(way_options "-DWAY=${WAY}" "-DHANDLE_SOURCE=${copy}")
if(WAY STREQUAL "fetchcontent")
  set(archive "${WORK_DIR}/handle.tar.gz")
  handle_run(${CMAKE_COMMAND} -E chdir "${WORK_DIR}" ${CMAKE_COMMAND} -E tar czf "${archive}" handle)
  list(APPEND way_options "-DHANDLE_URL=file://${archive}")
endif()
handle_consumer_options(options)
handle_build_project("${CMAKE_CURRENT_LIST_DIR}/parent" "${build}"
                     OPTIONS ${options} ${way_options} -DCMAKE_BUILD_TYPE=Release
                             "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp")
handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../program/check_run.sh" plain lf "${build}/parent_app")
message(STATUS "the parent's client, linked with Handle::handle: ${out}")

set(failures "")
file(STRINGS "${build}/CMakeCache.txt" testing REGEX "^BUILD_TESTING:")
if(testing)
  string(APPEND failures "\n  the parent's cache has ${testing}")
endif()
handle_run(${CMAKE_COMMAND} --build "${build}" --target help)
foreach(target handle_tests CheckingClient UseHandle_reordered Experimental Nightly Continuous)
  if(out MATCHES "(^|\n)(\\.\\.\\. )?${target}[:\n ]")
    string(APPEND failures "\n  the parent's build has this project's target ${target}")
  endif()
endforeach()
handle_run(ctest --test-dir "${build}" -N)
if(NOT out MATCHES "Total Tests: 0")
  string(APPEND failures "\n  the parent's build has tests:\n${out}")
endif()

# What the parent's install installs, as a sorted list of files.
function(installed_files prefix out_var)
  handle_run(${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
  handle_files_of("${prefix}" files)
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()
installed_files("${WORK_DIR}/installed" files)
if(NOT files STREQUAL "bin/parent_app")
  string(APPEND failures "\n  the parent's install installs more than its own program: ${files}")
endif()
handle_run(${CMAKE_COMMAND} -DHANDLE_INSTALL=ON "${build}")
handle_run(${CMAKE_COMMAND} --build "${build}")
installed_files("${WORK_DIR}/installed-with-handle" files)
foreach(wanted bin/UseHandle include/handle/Handle.h lib/libhandle.a lib/cmake/Handle/HandleConfig.cmake
               lib/pkgconfig/handle.pc)
  if(NOT wanted IN_LIST files)
    string(APPEND failures "\n  with HANDLE_INSTALL=ON, ${wanted} is not installed: ${files}")
  endif()
endforeach()

# A parent that does not link Handle::handle.
set(unlinked "${WORK_DIR}/build-unlinked")
handle_build_project("${CMAKE_CURRENT_LIST_DIR}/parent" "${unlinked}"
                     OPTIONS ${options} ${way_options} -DCMAKE_BUILD_TYPE=Release -DLINK_HANDLE=OFF
                             "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp")
# What a build of it makes: its library, its program and their objects;
# FetchContent's copy of the sources is none of them.
file(GLOB_RECURSE built RELATIVE "${unlinked}" "${unlinked}/*handle*.a" "${unlinked}/*handle*.so*"
     "${unlinked}/*handle*.lib" "${unlinked}/*handle*.dll" "${unlinked}/*/UseHandle" "${unlinked}/*/UseHandle.exe"
     "${unlinked}/*.cpp.o" "${unlinked}/*.cpp.obj")
list(FILTER built EXCLUDE REGEX "(^|/)_deps/[^/]*-src/|parent_app\\.dir/")
if(built)
  string(APPEND failures "\n  a parent that links nothing of this project builds:\n    ${built}")
endif()

if(failures)
  message(FATAL_ERROR "as a subproject (${WAY}), this project does not keep to itself:${failures}")
endif()
message(STATUS "as a subproject (${WAY}), this project gives Handle::handle and keeps to itself")
