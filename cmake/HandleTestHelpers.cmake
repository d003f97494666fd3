# Functions that register the project's tests, for tests/ and bench/ alike,
# and the tools that they themselves run.

set(HANDLE_SCRIPT_HELPERS "${CMAKE_CURRENT_LIST_DIR}/scripts/script_helpers.cmake")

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
                   ${HANDLE_PROGRAM_LINE_END} ${CMAKE_CROSSCOMPILING_EMULATOR} ${ARGN}
                   $<TARGET_FILE:${target}>)
endfunction()

# Registers test `name`: the CMake script `script`, which builds a copy of
# this project in a folder of its own, WORK_DIR, configured as this build is
# (handle_configure_options in cmake/scripts/script_helpers.cmake): the same
# compiler, toolchain, language level and library type, and the copy
# generator. ARGN: more -D options for the script. The test carries the label
# `copy`, by which a run can leave out every test that builds a copy.
function(handle_add_build_test name script)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
                   "-DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name}" "-DGENERATOR=${handle_copy_generator}"
                   "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" "-DCXX=${CMAKE_CXX_COMPILER}"
                   "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}" "-DCXX_STANDARD=${HANDLE_CXX_STANDARD}"
                   "-DSHARED=$<BOOL:${BUILD_SHARED_LIBS}>" ${ARGN} -P "${script}")
  handle_label_copy_test(${name})
endfunction()

# Adds the label `copy` to test `name`, which builds a copy of the system.
function(handle_label_copy_test name)
  set_property(TEST ${name} APPEND PROPERTY LABELS copy)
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
# script helpers change.
function(handle_add_edited_copy)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SCRIPT;COMMENT" "OUTPUT;DEPENDS;ARGS")
  add_custom_command(
    OUTPUT ${arg_OUTPUT}
    COMMAND ${CMAKE_COMMAND} ${arg_ARGS} -P "${arg_SCRIPT}"
    DEPENDS ${arg_DEPENDS} "${arg_SCRIPT}" "${HANDLE_SCRIPT_HELPERS}"
    COMMENT "${arg_COMMENT}"
    VERBATIM)
endfunction()
