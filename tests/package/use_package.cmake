# What a user of an installed Handle package gets, checked on the tree at a
# prefix: include() it, then call handle_use_package(PREFIX). It reads the
# variables that check_package.cmake is given: SOURCE_DIR, WORK_DIR, CXX,
# CXX_FLAGS, READELF, HARDENING, CET, PKG_CONFIG, MESON, LEVELS, WARNINGS,
# and those of handle_configure_options; or, for a tree of a cross build,
# READELF, HARDENING, CET and EMULATOR, the command that runs its programs.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
set(HANDLE_PACKAGE_TESTS "${CMAKE_CURRENT_LIST_DIR}")

# Fails unless `program` prints exactly the line, nothing on standard error,
# and exits 0, with no LD_LIBRARY_PATH to help it find its library.
function(handle_expect_the_line program)
  handle_run(sh "${HANDLE_PACKAGE_TESTS}/../program/check_run.sh" plain lf
             ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${EMULATOR} "${program}")
  message(STATUS "${program}: ${out}")
endfunction()

# Checks the tree at `prefix`: a program that runs from there without
# LD_LIBRARY_PATH and whose run path has no entry for the current directory;
# with HARDENING, a hardened program and library; a package that another
# CMake project finds at its version, and not at another major version; and a
# client that builds against it with the strict warnings as errors at every
# level in LEVELS, through find_package and through pkg-config, and once
# through Meson. Each consumer is built in a folder of WORK_DIR. A cross
# build's tree (EMULATOR) is checked up to its clients, which need the
# native build's tools.
function(handle_use_package prefix)
  handle_expect_the_line("${prefix}/bin/UseHandle")
  if(READELF)
    handle_run(sh "${HANDLE_PACKAGE_TESTS}/../program/check_run_path.sh" "${READELF}"
               "${prefix}/bin/UseHandle")
    message(STATUS "${out}")
    if(HARDENING)
      # The installed library: the shared one, or the archive of objects.
      file(GLOB library LIST_DIRECTORIES false "${prefix}/lib/libhandle.so.*.*.*" "${prefix}/lib/libhandle.a")
      handle_run(sh "${HANDLE_PACKAGE_TESTS}/../hardening/check_hardening.sh" elf "${READELF}" ${CET}
                 "${prefix}/bin/UseHandle" ${library})
      message(STATUS "${out}")
    endif()
  endif()
  if(EMULATOR)
    list(JOIN EMULATOR " " emulator)
    message(STATUS "no clients built: the tree is a cross build's, run through ${emulator}")
    return()
  endif()

  # The client, built against the package at each level that users of
  # the interface may build at, with the system's strict warnings as errors:
  # by another CMake project, which also checks that the package leaves the
  # level to it, and by a plain compiler command with what pkg-config says.
  # level.cpp fails to compile unless the build is at the level it asks for.
  set(consumer "${HANDLE_PACKAGE_TESTS}/consumer")
  handle_consumer_options(consumer_options)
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
    handle_build_project("${consumer}" "${dir}"
                         OPTIONS ${consumer_options} -DHANDLE_VERSION=1.0 "-DCONSUMER_CXX_STANDARD=${level}")
    handle_expect_the_line("${dir}/consumer")

    set(plain "${WORK_DIR}/consumer-pkg-config-c++${level}")
    handle_run("${CXX}" ${cxx_flags} ${std_flag} ${warnings} -Werror "-DHANDLE_CONSUMER_LEVEL=${level}"
               "${SOURCE_DIR}/src/UseHandle.cpp" "${consumer}/level.cpp" ${pkg_flags}
               "-Wl,-rpath,${libdir}" -o "${plain}")
    handle_expect_the_line("${plain}")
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
  handle_expect_the_line("${WORK_DIR}/consumer-meson/consumer")
endfunction()
