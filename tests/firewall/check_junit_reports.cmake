# What cmake/scripts/junit.cmake reads of CTest's JUnit report, by which the
# package tests hold the firewall's tests to which must fail and why: on a
# table of tests that one CTest run reports, named as the checks of a class
# template are (lib.Cache<int>.probes, whose report escapes its brackets),
# each read by its own name, with its status and its output, its escapes
# undone; the tests that failed, and those that did not run, are named so.
# usage: cmake -DCTEST=ctest -DWORK_DIR=... -P check_junit_reports.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/junit.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")

# Each case: the test's name, its status in the report, and what its output
# must hold ("" for nothing), "|" between them.
set(cases
  "lib.Cache<int>.probes|fail|lib.Cache<int>.probes: x < y && \"z\" isn't"
  "lib.Cache<long>.layout|notrun|unproved: no test uses it"
  "lib.Plain.probes|run|all is well"
  "lib.Off|disabled|")
# Each test echoes what it says: failing by WILL_FAIL, skipped by what it
# says, or disabled.
set(properties_fail "WILL_FAIL TRUE")
set(properties_notrun "SKIP_REGULAR_EXPRESSION unproved:")
set(properties_disabled "DISABLED TRUE")
set(tests "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 status)
  list(GET case 2 said)
  string(APPEND tests "add_test([==[${name}]==] \"${CMAKE_COMMAND}\" -E echo [==[${said}]==])\n")
  if(DEFINED properties_${status})
    string(APPEND tests "set_tests_properties([==[${name}]==] PROPERTIES ${properties_${status}})\n")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/CTestTestfile.cmake" "${tests}")
execute_process(COMMAND "${CTEST}" --test-dir "${WORK_DIR}" --output-junit "${WORK_DIR}/report.xml"
                OUTPUT_QUIET ERROR_QUIET)
file(READ "${WORK_DIR}/report.xml" xml)

set(failures "")
set(wanted_failed "")
set(wanted_not_run "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 status)
  list(GET case 2 said)
  if(status STREQUAL "fail")
    list(APPEND wanted_failed "${name}")
  elseif(status MATCHES "^(notrun|disabled)$")
    list(APPEND wanted_not_run "${name}")
  endif()
  handle_junit_status("${xml}" "${name}" got)
  if(NOT got STREQUAL status)
    string(APPEND failures "\n  ${name}: status '${got}', where the report says '${status}'")
  endif()
  handle_junit_output("${xml}" "${name}" output)
  if(NOT output_FOUND)
    string(APPEND failures "\n  ${name}: not found in the report")
  elseif(NOT said STREQUAL "")
    string(FIND "${output}" "${said}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n  ${name}: its output '${output}' does not hold '${said}'")
    endif()
  endif()
endforeach()
handle_junit_status("${xml}" "lib.Cache" got)
handle_junit_output("${xml}" "lib.Cache" output)
if(NOT got STREQUAL "" OR output_FOUND)
  string(APPEND failures "\n  lib.Cache, no test of the report, has status '${got}' and is found: ${output_FOUND}")
endif()
handle_junit_failed("${xml}" failed)
if(NOT failed STREQUAL wanted_failed)
  string(APPEND failures "\n  the tests that failed are '${failed}', where they are '${wanted_failed}'")
endif()
handle_junit_with_status("${xml}" "notrun|disabled" not_run)
if(NOT not_run STREQUAL wanted_not_run)
  string(APPEND failures "\n  the tests that did not run are '${not_run}', where they are '${wanted_not_run}'")
endif()
if(failures)
  message(FATAL_ERROR "the JUnit report is read otherwise than CTest wrote it:${failures}\nin:\n${xml}")
endif()
message(STATUS "every test of the report read as CTest wrote it")
