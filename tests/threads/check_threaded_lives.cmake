# Runs ThreadedLives THREADS LIVES and passes when it exits 0 with nothing on
# standard error: every thread read back what its own Handle held, and no
# sanitizer reported a race. With OUTPUT=ON it checks what the guide
# (docs/apply.md) says of what cleanups in several threads at once write, in
# two ways. ThreadedLives runs with --check-writes: its WriteRecorder sees
# each write that each cleanup makes to std::cout's stream buffer, and fails
# a cleanup whose text "Deleting smile..." is not within one write, whatever
# the threads' order. And standard output, read here, holds every text whole,
# THREADS * LIVES of them, and as many line ends, and nothing else; a thread
# writes its text before its line end, so no line end comes before as many
# texts as line ends so far. A text may follow another before its line end:
# lines may interleave.
#
# usage: cmake -DTHREADS=N -DLIVES=N [-DOUTPUT=ON] -DRUN=... -P check_threaded_lives.cmake
#   RUN      ThreadedLives, after its emulator, if any, as a list
#            (handle_script_command)
cmake_minimum_required(VERSION 3.25)
if(NOT RUN OR NOT THREADS MATCHES "^[1-9][0-9]*$" OR NOT LIVES MATCHES "^[1-9][0-9]*$")
  message(FATAL_ERROR "usage: cmake -DTHREADS=N -DLIVES=N [-DOUTPUT=ON] -DRUN=... -P check_threaded_lives.cmake")
endif()

set(arguments ${THREADS} ${LIVES})
if(OUTPUT)
  list(APPEND arguments --check-writes)
endif()
execute_process(COMMAND ${RUN} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "0" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${THREADS} threads of ${LIVES} lives each: status ${status}, expected 0 "
                      "with nothing on standard error; standard error:\n${err}")
endif()
message(STATUS "${THREADS} threads of ${LIVES} lives each: status 0, nothing on standard error")
if(NOT OUTPUT)
  return()
endif()
message(STATUS "each cleanup wrote its text in one write, whole, and then its line end")

# Reads the output a token at a time: a whole text, a line end (LF), or any
# other single character, which fails the check. A ';' would split the list
# of tokens, and a lone '[' would join those after it: each is read as '_',
# which fails the check as well.
set(text "Deleting smile...")
set(line_end "\n")
string(REGEX REPLACE "[][;]" "_" out "${out}")
string(REPLACE "." "\\." text_pattern "${text}")
string(REGEX MATCHALL "${text_pattern}|${line_end}|." tokens "${out}")
set(texts 0)
set(line_ends 0)
set(interleaved 0)
set(previous "")
set(at 0)
foreach(token IN LISTS tokens)
  if(token STREQUAL text)
    math(EXPR texts "${texts} + 1")
    if(previous STREQUAL text)
      math(EXPR interleaved "${interleaved} + 1")
    endif()
  elseif(token STREQUAL line_end)
    math(EXPR line_ends "${line_ends} + 1")
    if(line_ends GREATER texts)
      message(FATAL_ERROR "at byte ${at}: line end number ${line_ends} comes after only ${texts} texts")
    endif()
  else()
    string(SUBSTRING "${out}" ${at} 40 near)
    message(FATAL_ERROR "at byte ${at}: '${near}' is neither a whole text '${text}' nor a line end")
  endif()
  string(LENGTH "${token}" length)
  math(EXPR at "${at} + ${length}")
  set(previous "${token}")
endforeach()
math(EXPR expected "${THREADS} * ${LIVES}")
if(NOT texts EQUAL expected OR NOT line_ends EQUAL expected)
  message(FATAL_ERROR "standard output holds ${texts} texts and ${line_ends} line ends, "
                      "expected ${expected} of each")
endif()
message(STATUS "standard output: ${texts} whole texts and ${line_ends} line ends, nothing else; "
               "${interleaved} texts came right after another text, before its line end")
