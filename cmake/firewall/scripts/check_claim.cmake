# Fails unless the probes of a class (run_probes.cmake) found the claim of
# the test TEST to hold: its verdict, VERDICT, says "pass", or "fail" and
# the compiler's diagnostics of it, whose first line that names TEST says
# in a sentence what fails, for which class, and where.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST VERDICT)
include("${CMAKE_CURRENT_LIST_DIR}/../probes/verdict.cmake")
handle_probe_verdict("${TEST}" "${VERDICT}" verdict)
if(NOT verdict_PASSED)
  message(FATAL_ERROR "${verdict_SENTENCE}\n${verdict_DETAILS}")
endif()
message(STATUS "${TEST}: holds")
