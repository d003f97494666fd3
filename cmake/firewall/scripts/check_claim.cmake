# Fails unless what judged the claim of the test TEST (run_probes.cmake, or
# a test that judges every class of a library) found it to hold: its
# verdict, VERDICT, says "pass", or "fail" and why, whose first line that
# names TEST says in a sentence what fails, for which class, and where; or
# "unproved", which it prints for the test's SKIP_REGULAR_EXPRESSION.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST VERDICT)
include("${CMAKE_CURRENT_LIST_DIR}/../probes/verdict.cmake")
handle_probe_verdict("${TEST}" "${VERDICT}" verdict)
if(verdict_PASSED STREQUAL "UNPROVED")
  # The test's SKIP_REGULAR_EXPRESSION takes this for a test not run.
  message(STATUS "${verdict_SENTENCE}")
  return()
elseif(NOT verdict_PASSED)
  message(FATAL_ERROR "${verdict_SENTENCE}\n${verdict_DETAILS}")
endif()
message(STATUS "${TEST}: holds")
