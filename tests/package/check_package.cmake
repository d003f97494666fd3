# Builds the project, installs it, moves the installed tree, and checks what a
# user of the package gets: a program that runs from the new place without
# LD_LIBRARY_PATH, and whose run path has no entry for the current directory;
# with HARDENING, a hardened program and library; no path of the building
# machine in any installed file; a package that another CMake project finds
# at its version, and not at another major version; and a client that builds
# against it with the strict warnings as errors at every level in LEVELS,
# through find_package and through pkg-config, and once through Meson.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=17|20|23 -DCXX_FLAGS=... -DSHARED=0|1 [-DTOOLCHAIN=...]
#              [-DREADELF=...] -DHARDENING=ON|OFF -DCET=cet|no-cet -DPKG_CONFIG=... -DMESON=...
#              "-DLEVELS=98=-std=c++98 11=-std=c++11 ..." "-DWARNINGS=-Wall ..."
#              -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
set(build "${WORK_DIR}/build")
set(staging "${WORK_DIR}/staging")
set(prefix "${WORK_DIR}/moved")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../script_helpers.cmake")
handle_configure_options(configure_options)
list(APPEND configure_options -DCMAKE_BUILD_TYPE=Release)

# Fails unless `program` prints exactly the line, nothing on standard error,
# and exits 0, with no LD_LIBRARY_PATH to help it find its library.
function(expect_the_line program)
  handle_run(sh "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../program/check_run.sh" plain lf
             ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH "${program}")
  message(STATUS "${program}: ${out}")
endfunction()

handle_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" ${configure_options}
           "-DBUILD_SHARED_LIBS=${SHARED}" "-DHANDLE_HARDENING=${HARDENING}" -DBUILD_TESTING=OFF)
handle_run(${CMAKE_COMMAND} --build "${build}")
handle_run(${CMAKE_COMMAND} --install "${build}" --prefix "${staging}")
message(STATUS "installed:\n${out}")
file(RENAME "${staging}" "${prefix}")

# The files under `tree`, relative to it, sorted.
function(files_of tree out_var)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
  list(SORT files)
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()

# The install components: Runtime, the program and the versioned shared
# library; Development, all else. Each installs exactly its part, and the two
# together are the whole tree.
file(STRINGS "${build}/CMakeCache.txt" version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" version "${version}")
string(REGEX MATCH "^[0-9]+" major "${version}")
set(package lib/cmake/Handle)
set(licence share/doc/Handle/LICENSE)
set(expected_Development include/handle/Handle.h include/handle/handle_export.h
    ${package}/HandleConfig.cmake ${package}/HandleConfigVersion.cmake
    ${package}/HandleTargets-release.cmake ${package}/HandleTargets.cmake lib/pkgconfig/handle.pc ${licence})
if(SHARED)
  set(expected_Runtime bin/UseHandle lib/libhandle.so.${major} lib/libhandle.so.${version} ${licence})
  list(APPEND expected_Development lib/libhandle.so)
else()
  set(expected_Runtime bin/UseHandle ${licence})
  list(APPEND expected_Development lib/libhandle.a)
endif()
set(expected_whole ${expected_Runtime} ${expected_Development})
list(REMOVE_DUPLICATES expected_whole)
foreach(component Runtime Development)
  handle_run(${CMAKE_COMMAND} --install "${build}" --component ${component}
             --prefix "${WORK_DIR}/component-${component}")
  files_of("${WORK_DIR}/component-${component}" files)
  list(SORT expected_${component})
  if(NOT files STREQUAL expected_${component})
    message(FATAL_ERROR "the ${component} component installs\n  ${files}\nnot\n  ${expected_${component}}")
  endif()
  message(STATUS "the ${component} component installs ${files}")
endforeach()
files_of("${prefix}" installed)
list(SORT expected_whole)
if(NOT installed STREQUAL expected_whole)
  message(FATAL_ERROR "the whole install holds\n  ${installed}\nnot the two components'\n  ${expected_whole}")
endif()
handle_expect_no_machine_names("${prefix}" "${installed}")
expect_the_line("${prefix}/bin/UseHandle")
if(READELF)
  handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../program/check_run_path.sh" "${READELF}"
             "${prefix}/bin/UseHandle")
  message(STATUS "${out}")
  if(HARDENING)
    # The installed library: the shared one, or the archive of objects.
    file(GLOB library LIST_DIRECTORIES false "${prefix}/lib/libhandle.so.*.*.*" "${prefix}/lib/libhandle.a")
    handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../hardening/check_hardening.sh" elf "${READELF}" ${CET}
               "${prefix}/bin/UseHandle" ${library})
    message(STATUS "${out}")
  endif()
endif()

# The client, built against the moved package at each level that users of
# the interface may build at, with the system's strict warnings as errors:
# by another CMake project, which also checks that the package leaves the
# level to it, and by a plain compiler command with what pkg-config says.
# level.cpp fails to compile unless the build is at the level it asks for.
set(consumer "${CMAKE_CURRENT_LIST_DIR}/consumer")
handle_configure_options(consumer_options)
list(FILTER consumer_options EXCLUDE REGEX "^-DHANDLE_")
list(APPEND consumer_options -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=${prefix}"
                             "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp" "-DWARNINGS=${WARNINGS}")
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
handle_run("${PKG_CONFIG}" --cflags --libs handle)
string(STRIP "${out}" pkg_flags)
message(STATUS "pkg-config --cflags --libs handle: ${pkg_flags}")
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
handle_run("${PKG_CONFIG}" --variable=libdir handle)
string(STRIP "${out}" libdir)
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(warnings UNIX_COMMAND "${WARNINGS}")
separate_arguments(levels UNIX_COMMAND "${LEVELS}")
if(NOT levels)
  message(FATAL_ERROR "no level to build the client at")
endif()
foreach(entry IN LISTS levels)
  string(REGEX MATCH "^([0-9]+)=(.*)$" matched "${entry}")
  set(level "${CMAKE_MATCH_1}")
  set(std_flag "${CMAKE_MATCH_2}")
  set(dir "${WORK_DIR}/consumer-c++${level}")
  handle_run(${CMAKE_COMMAND} -S "${consumer}" -B "${dir}" ${consumer_options} -DHANDLE_VERSION=1.0
             "-DCONSUMER_CXX_STANDARD=${level}")
  handle_run(${CMAKE_COMMAND} --build "${dir}")
  expect_the_line("${dir}/consumer")

  set(plain "${WORK_DIR}/consumer-pkg-config-c++${level}")
  handle_run("${CXX}" ${cxx_flags} ${std_flag} ${warnings} -Werror "-DHANDLE_CONSUMER_LEVEL=${level}"
             "${SOURCE_DIR}/src/UseHandle.cpp" "${consumer}/level.cpp" ${pkg_flags}
             "-Wl,-rpath,${libdir}" -o "${plain}")
  expect_the_line("${plain}")
endforeach()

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

# A Meson project, with dependency('handle').
set(ENV{CXX} "${CXX} ${CXX_FLAGS}")
handle_run("${MESON}" setup "${WORK_DIR}/consumer-meson" "${consumer}"
           "-Dclient=${SOURCE_DIR}/src/UseHandle.cpp")
handle_run("${MESON}" compile -C "${WORK_DIR}/consumer-meson")
expect_the_line("${WORK_DIR}/consumer-meson/consumer")
