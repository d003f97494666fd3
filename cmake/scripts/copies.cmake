# Copies of the system, and the projects that use it, configured, built and
# installed by the scripts of tests in folders of their own; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../common/process.cmake")

# Copies into `dest` what configures, builds and installs the system, and
# nothing of its tests: the top-level CMakeLists.txt, LICENSE, cmake/ and src/
# of SOURCE_DIR.
function(handle_copy_sources dest)
  file(MAKE_DIRECTORY "${dest}")
  file(COPY "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/LICENSE" "${SOURCE_DIR}/cmake" "${SOURCE_DIR}/src"
       DESTINATION "${dest}")
endfunction()

# Sets `out_var` to the files under `tree`, relative to it, sorted; symbolic
# links count as files.
function(handle_files_of tree out_var)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
  list(SORT files)
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()

# Sets `var` to the files of the HandleFirewall package, as the FirewallChecks
# component installs them, relative to the prefix: its config, version and
# module files, and all that cmake/firewall/ and cmake/common/ of SOURCE_DIR
# hold.
function(handle_firewall_package_files var)
  set(package share/cmake/HandleFirewall)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}/cmake" "${SOURCE_DIR}/cmake/firewall/*"
       "${SOURCE_DIR}/cmake/common/*")
  list(TRANSFORM files PREPEND "${package}/")
  list(APPEND files ${package}/HandleFirewallConfig.cmake ${package}/HandleFirewallConfigVersion.cmake
       ${package}/HandleFirewallTests.cmake)
  list(SORT files)
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

# Installs the FirewallChecks component alone, the HandleFirewall package,
# into `prefix`, from a build of SOURCE_DIR in WORK_DIR/handle configured as
# this build is, without its tests: what a project that checks its own
# classes finds with find_package(HandleFirewall).
function(handle_install_firewall_checks prefix)
  handle_configure_options(options)
  handle_run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/handle" ${options} -DCMAKE_BUILD_TYPE=Release
             -DBUILD_TESTING=OFF)
  handle_run(${CMAKE_COMMAND} --install "${WORK_DIR}/handle" --component FirewallChecks --prefix "${prefix}")
endfunction()

# Sets `var` to the options that configure another build of this project the
# way the test's own build is configured, from what handle_add_build_test
# passes the script: GENERATOR, MAKE_PROGRAM, CXX, CXX_STANDARD and TOOLCHAIN,
# each where it is set; and PROBES, the results of the build's probes of its
# compiler and linker (handle_write_probe_results), which the same compiler
# and toolchain give a copy alike, so that it need not probe again.
function(handle_configure_options var)
  set(options "")
  if(GENERATOR)
    list(APPEND options -G "${GENERATOR}")
  endif()
  if(PROBES AND EXISTS "${PROBES}")
    list(APPEND options -C "${PROBES}")
  endif()
  # Each script variable, and the cache variable that it sets.
  foreach(setting MAKE_PROGRAM=CMAKE_MAKE_PROGRAM CXX=CMAKE_CXX_COMPILER CXX_STANDARD=HANDLE_CXX_STANDARD
                  TOOLCHAIN=CMAKE_TOOLCHAIN_FILE)
    string(REPLACE "=" ";" setting "${setting}")
    list(GET setting 0 given)
    list(GET setting 1 cache_variable)
    if(${given})
      list(APPEND options "-D${cache_variable}=${${given}}")
    endif()
  endforeach()
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# Sets `var` to the settings with which a copy makes Debian's packages, as the
# deb configuration does: for /usr, without an installed run path.
function(handle_deb_package_options var)
  set(${var} -DHANDLE_DEB_PACKAGES=ON -DCMAKE_INSTALL_PREFIX=/usr -DHANDLE_INSTALL_RPATH=OFF PARENT_SCOPE)
endfunction()

# Adds the link flags in ARGN to every build that the script configures from
# here on, after those of its toolchain file: through LDFLAGS, which CMake
# appends to them, where a CMAKE_<TYPE>_LINKER_FLAGS on the command line would
# replace them (and with them the folders that clang's toolchain links from).
function(handle_add_link_flags)
  list(JOIN ARGN " " flags)
  set(ENV{LDFLAGS} "$ENV{LDFLAGS} ${flags}")
endfunction()

# Sets `var` to the options of handle_configure_options less this project's
# own settings (-DHANDLE_...), for a project that uses this one, as a package
# or a subproject: it builds with the same compiler, toolchain and generator,
# and a setting of this project's could only reach, and change, the copy it
# takes in.
function(handle_consumer_options var)
  handle_configure_options(options)
  list(FILTER options EXCLUDE REGEX "^-DHANDLE_")
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# Configures the CMake project in `source` into the build folder `build` with
# exactly the options in OPTIONS, builds it and, given PREFIX, installs it
# there. Fails with all that a step printed if it fails; sets `out` to what
# the last step printed.
function(handle_build_project source build)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "OPTIONS")
  handle_run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${arg_OPTIONS})
  handle_run(${CMAKE_COMMAND} --build "${build}")
  if(DEFINED arg_PREFIX)
    handle_run(${CMAKE_COMMAND} --install "${build}" --prefix "${arg_PREFIX}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Configures a copy of this project in `source` into the build folder `build`
# with the options of handle_configure_options and the further options in
# OPTIONS, builds it and, given PREFIX, installs it there, as
# handle_build_project does, failing and setting `out` as it does.
function(handle_build_copy source build)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "OPTIONS")
  handle_configure_options(options)
  set(install "")
  if(DEFINED arg_PREFIX)
    set(install PREFIX "${arg_PREFIX}")
  endif()
  handle_build_project("${source}" "${build}" ${install} OPTIONS ${options} ${arg_OPTIONS})
  set(out "${out}" PARENT_SCOPE)
endfunction()
