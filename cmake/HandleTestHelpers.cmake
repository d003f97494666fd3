# Functions that register the project's tests, for tests/ and bench/ alike,
# and the tools that they themselves run.

# The edits of copies of the sources, and the reader of C++ that they use.
file(GLOB HANDLE_SOURCE_EDITS "${CMAKE_CURRENT_LIST_DIR}/scripts/source_edits.cmake"
     "${CMAKE_CURRENT_LIST_DIR}/firewall/reader/*.cmake"
     "${CMAKE_CURRENT_LIST_DIR}/common/*.cmake")

# The Ninja that the tests which ask Ninja for its plan run: the build's own
# where it builds with Ninja.
if(CMAKE_GENERATOR MATCHES "Ninja")
  set(handle_ninja "${CMAKE_MAKE_PROGRAM}")
else()
  find_program(HANDLE_NINJA NAMES ninja ninja-build REQUIRED)
  set(handle_ninja "${HANDLE_NINJA}")
endif()

# A copy of the system that a test builds from a script builds one
# configuration with the build's generator, or its single-configuration form
# (Ninja for Ninja Multi-Config), since the script finds its files where a
# single-configuration build puts them.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
set(handle_copy_generator "${CMAKE_GENERATOR}")
if(multi_config)
  string(REPLACE " Multi-Config" "" handle_copy_generator "${CMAKE_GENERATOR}")
endif()
unset(multi_config)

# Registers test `name`: `target` run once in the way `run_case` names (see
# tests/program/check_run.sh), under the cross build's emulator, if any, and
# then whatever launcher command follows the three arguments.
function(handle_add_run_test name run_case target)
  add_test(NAME ${name}
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/program/check_run.sh" ${run_case}
                   ${handle_target_line_end} ${CMAKE_CROSSCOMPILING_EMULATOR} ${ARGN}
                   $<TARGET_FILE:${target}>)
endfunction()

# Sets `var` to whether this build registers a test whose outcome depends on
# the settings in ARGN alone (compiler, toolchain, library-type, build-type,
# debian-packages): always with HANDLE_DISTINCT_SETTINGS=ALL, otherwise when
# one of them sets this build apart, so that CI runs each such test once for
# each setting that can change its outcome. A test that depends on none of
# them, one that reads only the sources, is registered only with ALL; one
# that does not depend on the toolchain, only in builds for the host, since
# a build with a toolchain file would repeat what one for the host runs.
function(handle_test_wanted var)
  set(wanted FALSE)
  if(NOT BUILD_TESTING OR (CMAKE_TOOLCHAIN_FILE AND NOT "toolchain" IN_LIST ARGN))
    set(${var} FALSE PARENT_SCOPE)
    return()
  elseif(HANDLE_DISTINCT_SETTINGS STREQUAL "ALL")
    set(wanted TRUE)
  endif()
  foreach(setting IN LISTS ARGN)
    if(NOT setting IN_LIST handle_settings)
      message(FATAL_ERROR "handle_test_wanted: '${setting}' is not a setting: ${handle_settings}")
    endif()
    if(setting IN_LIST HANDLE_DISTINCT_SETTINGS)
      set(wanted TRUE)
    endif()
  endforeach()
  set(${var} ${wanted} PARENT_SCOPE)
endfunction()

# Registers test `name`, which builds a copy of the system, or a project that
# uses it, in a folder of its own, where handle_test_wanted wants it: COMMAND,
# whose outcome depends on the SETTINGS of handle_test_wanted alone. The test
# carries the label `copy`, by which a run can pick out, or leave out, every
# test that builds a copy.
function(handle_add_copy_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SETTINGS;COMMAND")
  handle_test_wanted(wanted ${arg_SETTINGS})
  if(wanted)
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_property(TEST ${name} APPEND PROPERTY LABELS copy)
  endif()
endfunction()

# Registers test `name` with handle_add_copy_test: the CMake script `script`,
# which builds a copy of this project in a folder of its own, WORK_DIR,
# configured as this build is (handle_configure_options in
# cmake/scripts/copies.cmake): the same compiler, toolchain, language level
# and library type, and the copy generator. SETTINGS: those that its outcome
# depends on; ARGS: more -D options for the script.
function(handle_add_build_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SETTINGS;ARGS")
  handle_add_copy_test(${name} SETTINGS ${arg_SETTINGS}
    COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}"
            "-DGENERATOR=${handle_copy_generator}" "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}"
            "-DCXX=${CMAKE_CXX_COMPILER}" "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}"
            "-DCXX_STANDARD=${HANDLE_CXX_STANDARD}" "-DSHARED=$<BOOL:${BUILD_SHARED_LIBS}>"
            "-DPROBES=${handle_probe_results}" ${arg_ARGS} -P "${script}")
endfunction()

# The results of this build's probes of its compiler and linker (the
# hardening's, the build settings' and the tests' own), for the copies that
# tests configure with the same compiler and toolchain: written into
# handle_probe_results, an initial cache (cmake -C) that spares each copy the
# probes. Call it once every probe has run.
set(handle_probe_results "${PROJECT_BINARY_DIR}/probe-results.cmake")
function(handle_write_probe_results)
  get_cmake_property(variables CACHE_VARIABLES)
  list(FILTER variables INCLUDE REGEX "^(HANDLE_ACCEPTS_|HANDLE_TESTS_EXPECT_|CMAKE_CXX_LINK_(NO_)?PIE_SUPPORTED$)")
  set(text "# The probes' results of ${PROJECT_BINARY_DIR}, for the copies that its tests configure.\n")
  foreach(variable IN LISTS variables)
    get_property(value CACHE ${variable} PROPERTY VALUE)
    string(APPEND text "set(${variable} \"${value}\" CACHE INTERNAL \"\")\n")
  endforeach()
  file(CONFIGURE OUTPUT "${handle_probe_results}" CONTENT "${text}" @ONLY)
endfunction()

# Registers test `name`, a check that reads only the sources, running COMMAND:
# where HANDLE_DISTINCT_SETTINGS is ALL alone, since no setting of the build
# changes its outcome. It carries the label `sources`.
function(handle_add_sources_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND")
  handle_test_wanted(wanted)
  if(wanted)
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    set_property(TEST ${name} APPEND PROPERTY LABELS sources)
  endif()
endfunction()

# Sets `var` to -DRUN=..., which hands a CMake script run by a test the
# command in ARGN (a launcher, a program and its arguments) as one list: an
# argument after the script's name would be read by cmake itself (-L, -D).
function(handle_script_command var)
  list(JOIN ARGN "$<SEMICOLON>" command)
  set(${var} "-DRUN=${command}" PARENT_SCOPE)
endfunction()

# Registers test `name`: building `target`, which the build leaves out, in
# this build tree, in the C locale, so that the compilers' quotes are plain.
# With FAILS_WITH, the build must fail with a message that matches that
# regular expression; without, it must succeed.
function(handle_add_compile_test name target)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FAILS_WITH" "")
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} --build "${CMAKE_BINARY_DIR}" --config $<CONFIG> --target ${target})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "LC_ALL=C" RESOURCE_LOCK build_tree)
  if(arg_FAILS_WITH)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${arg_FAILS_WITH}")
  endif()
endfunction()

# Adds the build step that writes OUTPUT, copies of real sources with an
# edit, by running the CMake script SCRIPT with the -D options ARGS. It runs
# again whenever one of the sources that it edits, DEPENDS, the script or the
# edit helpers change.
function(handle_add_edited_copy)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SCRIPT;COMMENT" "OUTPUT;DEPENDS;ARGS")
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} ${arg_ARGS} -P "${arg_SCRIPT}"
    DEPENDS ${arg_DEPENDS} "${arg_SCRIPT}" "${HANDLE_SOURCE_EDITS}"
    COMMENT "${arg_COMMENT}"
    VERBATIM)
endfunction()
