# Runs a program that misuses a Handle in one way, MISUSE, under the memory
# checker CHECKER, and passes only when the program fails and the checker
# reports that misuse: the headline of its report, and in that report the
# stack where the block was allocated, which must name Handle::initialize, so
# that the block is a Handle's record. (The stack of the misuse itself need
# not name a Handle operation: optimised, cleanup() frees in a tail call.) A
# program that fails in any other way, or a report of another error or of
# another block, fails the test.
#
# usage: cmake -DMISUSE=copy_releases_twice|no_cleanup_leaks
#              -DCHECKER=sanitizer|valgrind -DRUN=... -P check_diagnostic.cmake
#   RUN      the program, after its launcher (valgrind and its options), if
#            any, as a list (handle_script_command)
cmake_minimum_required(VERSION 3.25)

# What each checker says of each misuse: the headline of its report, and the
# line of that report after which the stack of the block's allocation comes.
set(copy_releases_twice_sanitizer "ERROR: AddressSanitizer: attempting double-free"
    "previously allocated by thread T[0-9]+ here:")
set(copy_releases_twice_valgrind "Invalid free\\(\\) / delete" "Block was alloc'd at")
set(no_cleanup_leaks_sanitizer "ERROR: LeakSanitizer: detected memory leaks"
    "Direct leak of [0-9]+ byte\\(s\\) in 1 object\\(s\\) allocated from:")
set(no_cleanup_leaks_valgrind "are definitely lost in loss record" "are definitely lost in loss record")
set(allocation "Handle::initialize")

if(NOT DEFINED ${MISUSE}_${CHECKER})
  message(FATAL_ERROR "check_diagnostic.cmake: no report is known for MISUSE '${MISUSE}' under CHECKER '${CHECKER}'")
endif()
list(GET ${MISUSE}_${CHECKER} 0 headline)
list(GET ${MISUSE}_${CHECKER} 1 opener)

if(NOT RUN)
  message(FATAL_ERROR "usage: cmake -DMISUSE=... -DCHECKER=... -DRUN=... -P check_diagnostic.cmake")
endif()

if(CHECKER STREQUAL "sanitizer")
  # Whatever the environment says, the leak check runs: a later option wins.
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=1")
endif()
execute_process(COMMAND ${RUN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "the run ended with status ${status}; its standard error:\n${err}")

if(status STREQUAL "0")
  message(FATAL_ERROR "${MISUSE}: the program succeeded, but the misuse must make ${CHECKER} fail it")
endif()

# The report from its headline on, a line an element; a ';' would split a
# line, and a lone '[' would join the lines after it.
string(REGEX MATCH "${headline}.*" report "${err}")
if(NOT report)
  message(FATAL_ERROR "${MISUSE}: the program failed (${status}), but ${CHECKER} did not report '${headline}'")
endif()
string(REGEX REPLACE "[][;]" "_" report "${report}")
string(REPLACE "\n" ";" lines "${report}")

# The stack that follows the opener: its frames, up to the first line that is
# no frame. Sanitizers print a frame as "#N 0xADDRESS in FUNCTION ...",
# valgrind as "==PID==    at|by 0xADDRESS: FUNCTION ...".
set(frame "^(==[0-9]+==)? *(#[0-9]+ 0x[0-9a-fA-F]+ in |(at|by) 0x[0-9a-fA-F]+: )")
set(opened FALSE)
set(stack "")
foreach(line IN LISTS lines)
  if(NOT opened)
    if(line MATCHES "${opener}")
      set(opened TRUE)
    endif()
  elseif(line MATCHES "${frame}")
    list(APPEND stack "${line}")
  elseif(stack)
    break()
  endif()
endforeach()
if(NOT stack)
  message(FATAL_ERROR "${MISUSE}: ${CHECKER}'s report '${headline}' has no stack after '${opener}'")
endif()
list(FILTER stack INCLUDE REGEX "${allocation}")
if(NOT stack)
  message(FATAL_ERROR "${MISUSE}: in ${CHECKER}'s report '${headline}', the block was not allocated by ${allocation}")
endif()
message(STATUS "${MISUSE}: ${CHECKER} reported '${headline}' of a block that ${allocation} allocated, "
               "and the program failed (${status})")
