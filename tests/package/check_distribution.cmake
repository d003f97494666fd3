# Builds the project as a distribution does: shared, with absolute install
# folders (the include folder outside the prefix, as in a separate development
# output) and CMAKE_SKIP_INSTALL_RPATH=ON, then runs the suite in that tree and
# installs it into a staging folder (DESTDIR). Fails unless the suite passes
# there, pkg-config gives folders that exist in the staging folder and a
# client builds with what it gives, and the installed program carries no run
# path and runs with the library's folder given to the loader.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=... [-DCXX_FLAGS=...] [-DTOOLCHAIN=...] [-DGTEST_SOURCE_DIR=...] -DREADELF=...
#              -DPKG_CONFIG=... -P check_distribution.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(build "${WORK_DIR}/build")
set(stage "${WORK_DIR}/stage")
set(prefix /usr)
set(libdir /usr/lib64)
set(includedir /opt/handle-dev/include)

set(options "")
if(GTEST_SOURCE_DIR)
  list(APPEND options "-DHANDLE_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}")
endif()
handle_build_copy("${SOURCE_DIR}" "${build}"
                  OPTIONS ${options} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=ON
                          -DCMAKE_SKIP_INSTALL_RPATH=ON "-DCMAKE_INSTALL_PREFIX=${prefix}"
                          "-DCMAKE_INSTALL_BINDIR=${prefix}/bin" "-DCMAKE_INSTALL_LIBDIR=${libdir}"
                          "-DCMAKE_INSTALL_INCLUDEDIR=${includedir}")
# The suite in that tree, less the tests that build copies of their own
# (label copy), which their own settings configure, this one among them, the
# release packages' tests (label release), which try the packages of an
# installed run path, and the checks that read only the sources (label
# sources), which no build changes.
handle_run(ctest --test-dir "${build}" --output-on-failure -j 4 -LE "^(copy|release|sources)$")
string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
message(STATUS "the suite in the distribution's build tree: ${summary}")

handle_run(${CMAKE_COMMAND} -E env "DESTDIR=${stage}" ${CMAKE_COMMAND} --install "${build}")

set(failures "")
set(ENV{PKG_CONFIG_PATH} "${stage}${libdir}/pkgconfig")
foreach(variable libdir includedir)
  handle_run("${PKG_CONFIG}" --variable=${variable} handle)
  string(STRIP "${out}" dir)
  if(NOT IS_DIRECTORY "${dir}")
    string(APPEND failures "\n  pkg-config's ${variable} '${dir}' is not a folder")
  endif()
  message(STATUS "pkg-config --variable=${variable} handle: ${dir}")
endforeach()
handle_run("${PKG_CONFIG}" --cflags --libs handle)
separate_arguments(pkg_flags UNIX_COMMAND "${out}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
handle_run("${CXX}" ${cxx_flags} "${SOURCE_DIR}/src/UseHandle.cpp" ${pkg_flags} -o "${WORK_DIR}/client")

set(program "${stage}${prefix}/bin/UseHandle")
handle_run("${READELF}" -d "${program}")
if(out MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
  string(APPEND failures "\n  the installed program has a run path: ${CMAKE_MATCH_0}")
endif()
foreach(run "${program}" "${WORK_DIR}/client")
  handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../program/check_run.sh" plain lf
             ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${stage}${libdir}" "${run}")
  message(STATUS "${run}, with LD_LIBRARY_PATH: ${out}")
endforeach()

if(failures)
  message(FATAL_ERROR "the distribution's build does not hold:${failures}")
endif()
