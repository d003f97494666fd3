# Fails if the text that clients compile when they include HEADER, read
# through the preprocessor (PREPROCESSED, run_probes.cmake's reading of it),
# reaches into the record RECORD of CLASS (probes/header_text.cmake). TEST
# names the test, for the messages.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST PREPROCESSED HEADER CLASS RECORD)
include("${CMAKE_CURRENT_LIST_DIR}/../probes/header_text.cmake")
if(NOT EXISTS "${PREPROCESSED}")
  message(FATAL_ERROR "${TEST}: ${HEADER} did not go through the preprocessor (${PREPROCESSED}): see the probes' test")
endif()
file(READ "${PREPROCESSED}" whole)
handle_cpp_compact(whole unit)
handle_header_text_verdict(unit_TEXT "${TEST}" "${HEADER}" "${CLASS}" "${RECORD}" verdict)
message(STATUS "read through the preprocessor: ${verdict_READ}")
if(NOT verdict_POINTERS STREQUAL "")
  message(STATUS "${CLASS}'s pointer to ${RECORD}: ${verdict_POINTERS}")
endif()
if(verdict_FAILURE)
  message(FATAL_ERROR "${verdict_FAILURE}")
endif()
message(STATUS "${TEST}: the headers that a client of ${HEADER} compiles neither define ${RECORD} nor reach it through "
               "${CLASS}'s pointer")
