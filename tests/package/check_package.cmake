# Builds the project, installs it, moves the installed tree, and checks what a
# user of the package gets: a program that runs from the new place without
# LD_LIBRARY_PATH, and whose run path has no entry for the current directory,
# no path of the building machine in any installed file, and
# a package that another project finds at its version, and not at another
# major version.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DSHARED=0|1 [-DTOOLCHAIN=...] [-DREADELF=...] -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
set(build "${WORK_DIR}/build")
set(staging "${WORK_DIR}/staging")
set(prefix "${WORK_DIR}/moved")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(configure_options -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
                      "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_BUILD_TYPE=Release)
if(TOOLCHAIN)
  list(APPEND configure_options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../script_helpers.cmake")

# Fails unless `program` prints exactly the line, nothing on standard error,
# and exits 0, with no LD_LIBRARY_PATH to help it find its library.
function(expect_the_line program)
  handle_run(sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../program/check_run.sh" plain lf
             ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH "${program}")
  message(STATUS "${program}: ${out}")
endfunction()

handle_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" ${configure_options}
           "-DBUILD_SHARED_LIBS=${SHARED}" -DBUILD_TESTING=OFF)
handle_run(${CMAKE_COMMAND} --build "${build}")
handle_run(${CMAKE_COMMAND} --install "${build}" --prefix "${staging}")
message(STATUS "installed:\n${out}")
file(RENAME "${staging}" "${prefix}")

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
foreach(wanted bin/UseHandle include/handle/Handle.h include/handle/handle_export.h)
  if(NOT wanted IN_LIST installed)
    message(FATAL_ERROR "${wanted} is not installed; the tree holds: ${installed}")
  endif()
endforeach()
foreach(path IN ITEMS "${SOURCE_DIR}" "${WORK_DIR}")
  string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" pattern "${path}")
  foreach(file IN LISTS installed)
    file(STRINGS "${prefix}/${file}" hits REGEX "${pattern}")
    if(hits)
      message(FATAL_ERROR "installed ${file} holds the path ${path}: ${hits}")
    endif()
  endforeach()
endforeach()
expect_the_line("${prefix}/bin/UseHandle")
if(READELF)
  handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../program/check_run_path.sh" "${READELF}"
             "${prefix}/bin/UseHandle")
  message(STATUS "${out}")
endif()

# Another project, finding the moved package.
set(consumer_options ${configure_options} "-DCMAKE_PREFIX_PATH=${prefix}"
                     "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp")
set(consumer "${CMAKE_CURRENT_LIST_DIR}/consumer")
handle_run(${CMAKE_COMMAND} -S "${consumer}" -B "${WORK_DIR}/consumer" ${consumer_options}
           -DHANDLE_VERSION=1.0)
handle_run(${CMAKE_COMMAND} --build "${WORK_DIR}/consumer")
expect_the_line("${WORK_DIR}/consumer/consumer")

# Only the same major version will do.
foreach(version 2.0 0.9)
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${consumer}" -B "${WORK_DIR}/consumer-${version}"
                          ${consumer_options} -DHANDLE_VERSION=${version}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT err MATCHES "requested version \"${version}\"")
    message(FATAL_ERROR "find_package(Handle ${version}) was not refused as incompatible (status ${status}):\n${out}${err}")
  endif()
  message(STATUS "find_package(Handle ${version}) is refused")
endforeach()
