# Builds the project, installs it, moves the installed tree, and checks what a
# user of the package gets: each install component with exactly its files; no
# path of the building machine in any installed file; and from the new place,
# all that handle_use_package (use_package.cmake) checks: the program, its
# hardening, and clients built through find_package, pkg-config and Meson.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_STANDARD=17|20|23 -DCXX_FLAGS=... -DSHARED=0|1 [-DTOOLCHAIN=...]
#              [-DREADELF=...] -DHARDENING=ON|OFF -DCET=cet|none -DPKG_CONFIG=... -DMESON=...
#              "-DLEVELS=98=-std=c++98 11=-std=c++11 ..." "-DWARNINGS=-Wall ..."
#              -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
set(build "${WORK_DIR}/build")
set(staging "${WORK_DIR}/staging")
set(prefix "${WORK_DIR}/moved")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/machine_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/use_package.cmake")
handle_build_copy("${SOURCE_DIR}" "${build}" PREFIX "${staging}"
                  OPTIONS -DCMAKE_BUILD_TYPE=Release "-DBUILD_SHARED_LIBS=${SHARED}"
                          "-DHANDLE_HARDENING=${HARDENING}" -DBUILD_TESTING=OFF)
message(STATUS "installed:\n${out}")
file(RENAME "${staging}" "${prefix}")

# The install components: Runtime, the versioned shared library; Program, the
# program; FirewallChecks, the HandleFirewall package; Development, all else;
# each with the licence. Each installs exactly its part, and the four
# together are the whole tree.
file(STRINGS "${build}/CMakeCache.txt" version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE "^[^=]*=" "" version "${version}")
string(REGEX MATCH "^[0-9]+" major "${version}")
set(package lib/cmake/Handle)
set(licence share/doc/Handle/LICENSE)
set(expected_Development include/handle/Handle.h include/handle/handle_export.h
    ${package}/HandleConfig.cmake ${package}/HandleConfigVersion.cmake
    ${package}/HandleTargets-release.cmake ${package}/HandleTargets.cmake lib/pkgconfig/handle.pc ${licence})
# handle_add_firewall_tests() and what its checks run, as cmake/ holds them.
handle_firewall_package_files(expected_FirewallChecks)
list(APPEND expected_FirewallChecks ${licence})
set(expected_Program bin/UseHandle ${licence})
if(SHARED)
  set(expected_Runtime lib/libhandle.so.${major} lib/libhandle.so.${version} ${licence})
  list(APPEND expected_Development lib/libhandle.so)
else()
  set(expected_Runtime ${licence})
  list(APPEND expected_Development lib/libhandle.a)
endif()
set(expected_whole ${expected_Runtime} ${expected_Development} ${expected_Program} ${expected_FirewallChecks})
list(REMOVE_DUPLICATES expected_whole)
foreach(component Runtime Development Program FirewallChecks)
  handle_run(${CMAKE_COMMAND} --install "${build}" --component ${component}
             --prefix "${WORK_DIR}/component-${component}")
  handle_files_of("${WORK_DIR}/component-${component}" files)
  list(SORT expected_${component})
  if(NOT files STREQUAL expected_${component})
    message(FATAL_ERROR "the ${component} component installs\n  ${files}\nnot\n  ${expected_${component}}")
  endif()
  message(STATUS "the ${component} component installs ${files}")
endforeach()
handle_files_of("${prefix}" installed)
list(SORT expected_whole)
if(NOT installed STREQUAL expected_whole)
  message(FATAL_ERROR "the whole install holds\n  ${installed}\nnot the four components'\n  ${expected_whole}")
endif()
handle_expect_no_machine_names("${prefix}" "${installed}")
handle_use_package("${prefix}")
