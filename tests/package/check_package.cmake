# Builds the project, installs it, moves the installed tree, and checks what a
# user of the package gets: a program that runs from the new place without
# LD_LIBRARY_PATH, and whose run path has no entry for the current directory;
# with HARDENING, a hardened program and library; no path of the building
# machine in any installed file; and a package that another CMake project
# finds at its version, and not at another major version, and that a plain
# compiler command (through pkg-config) and a Meson project find as well.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX=...
#              -DCXX_FLAGS=... -DSHARED=0|1 [-DTOOLCHAIN=...] [-DREADELF=...]
#              -DHARDENING=ON|OFF -DCET=ON|OFF -DPKG_CONFIG=... -DMESON=...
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

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
foreach(wanted bin/UseHandle include/handle/Handle.h include/handle/handle_export.h
               lib/pkgconfig/handle.pc)
  if(NOT wanted IN_LIST installed)
    message(FATAL_ERROR "${wanted} is not installed; the tree holds: ${installed}")
  endif()
endforeach()
handle_expect_no_machine_names("${prefix}" "${installed}")
expect_the_line("${prefix}/bin/UseHandle")
if(READELF)
  handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../program/check_run_path.sh" "${READELF}"
             "${prefix}/bin/UseHandle")
  message(STATUS "${out}")
  if(HARDENING)
    # The installed library: the shared one, or the archive of objects.
    file(GLOB library LIST_DIRECTORIES false "${prefix}/lib/libhandle.so.*.*.*" "${prefix}/lib/libhandle.a")
    if(CET)
      set(cet cet)
    else()
      set(cet no-cet)
    endif()
    handle_run(sh "${CMAKE_CURRENT_LIST_DIR}/../hardening/check_hardening.sh" elf "${READELF}" ${cet}
               "${prefix}/bin/UseHandle" ${library})
    message(STATUS "${out}")
  endif()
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

# A plain compiler command, with what pkg-config says of the moved package.
set(ENV{PKG_CONFIG_PATH} "${prefix}/lib/pkgconfig")
handle_run("${PKG_CONFIG}" --cflags --libs handle)
string(STRIP "${out}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
handle_run("${PKG_CONFIG}" --variable=libdir handle)
string(STRIP "${out}" libdir)
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
set(plain "${WORK_DIR}/consumer-pkg-config")
handle_run("${CXX}" ${cxx_flags} "${SOURCE_DIR}/src/UseHandle.cpp" ${flags} "-Wl,-rpath,${libdir}" -o "${plain}")
list(JOIN flags " " shown)
message(STATUS "pkg-config --cflags --libs handle: ${shown}")
expect_the_line("${plain}")

# A Meson project, with dependency('handle').
set(ENV{CXX} "${CXX} ${CXX_FLAGS}")
handle_run("${MESON}" setup "${WORK_DIR}/consumer-meson" "${CMAKE_CURRENT_LIST_DIR}/consumer"
           "-Dclient=${SOURCE_DIR}/src/UseHandle.cpp")
handle_run("${MESON}" compile -C "${WORK_DIR}/consumer-meson")
expect_the_line("${WORK_DIR}/consumer-meson/consumer")
