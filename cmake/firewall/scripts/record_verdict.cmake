# Runs the command that follows this script on cmake's command line
# after `--` (cmake -DVERDICT=FILE -P record_verdict.cmake -- COMMAND...),
# where cmake leaves it unread, and writes its
# verdict to VERDICT: "pass" where it exits 0, else "fail" and all that it
# printed; for the tests of a whole library that judge each class in a
# command of its own, several at a time.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED VERDICT)
set(command "")
set(after FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 0 ${last})
  if(after)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after TRUE)
  endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  file(WRITE "${VERDICT}" "pass\n")
else()
  file(WRITE "${VERDICT}" "fail\n${err}${out}")
endif()
