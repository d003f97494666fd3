# What a class's test prints of its claim's verdict (check_claim.cmake), on
# a table of verdicts as the checks write them: a test passes, or prints why
# its claim is unproved, or fails saying what fails in one sentence, once,
# with all else that the verdict holds.
# usage: cmake -DWORK_DIR=... -P check_verdict_reports.cmake
cmake_minimum_required(VERSION 3.25)
set(scripts "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/scripts")
file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# Counts in `var` the times that `text` holds `part`, both with their
# whitespace runs one space each (CMake breaks a message's lines where it
# likes).
function(times_said var text part)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " part "${part}")
  string(LENGTH "${part}" length)
  set(count 0)
  string(FIND "${text}" "${part}" at)
  while(at GREATER -1)
    math(EXPR count "${count} + 1")
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "${part}" at)
  endwhile()
  set(${var} ${count} PARENT_SCOPE)
endfunction()

# Runs check_claim.cmake on the verdict `verdict` of the test lib.K.claim:
# it must exit with `status`, and say each of `once` (a list, split at
# "|") exactly once.
function(claim_case id verdict status once)
  set(file "${WORK_DIR}/${id}.txt")
  file(WRITE "${file}" "${verdict}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTEST=lib.K.claim "-DVERDICT=${file}"
                          -P "${scripts}/check_claim.cmake"
                  RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(said "${out}${err}")
  set(wrong "")
  if(NOT (got EQUAL 0) STREQUAL (status EQUAL 0))
    string(APPEND wrong " exits ${got}, where it must exit ${status};")
  endif()
  string(REPLACE "|" ";" once "${once}")
  foreach(part IN LISTS once)
    times_said(count "${said}" "${part}")
    if(NOT count EQUAL 1)
      string(APPEND wrong " says '${part}' ${count} times;")
    endif()
  endforeach()
  if(wrong)
    string(APPEND failures "\n  ${id}:${wrong} it printed:\n${said}")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

claim_case(pass "pass\n" 0 "lib.K.claim: holds")
claim_case(unproved "unproved\nhandle_firewall: unproved: lib.K.claim: no test uses K\n" 0
           "handle_firewall: unproved: lib.K.claim: no test uses K")
# As handle_write_verdict() writes it, a sentence alone.
claim_case(sentence "fail\nlib.K.claim: K's record changed size\n" 1 "lib.K.claim: K's record changed size")
# As the probes write it: the sentence, then the compiler's diagnostics.
claim_case(diagnostics
  "fail\nlib.K.claim: k.h does not compile on its own, as a client compiles it:\n\nprobe.cpp:27:33: error: 'Rec' has not been declared\n"
  1 "k.h does not compile on its own|error: 'Rec' has not been declared")
# A script's error, its sentence broken over lines, then what it found.
claim_case(script_error
  "fail\nCMake Error at /x/check_exports.cmake:138 (message):\n  libk.so does not export exactly what\n  the headers mark of K with K_EXPORT:\n\n    it exports K::Impl::get() const\n"
  1 "libk.so does not export exactly what the headers mark of K with K_EXPORT:|it exports K::Impl::get() const")

if(failures)
  message(FATAL_ERROR "the reports of verdicts say otherwise than they must:${failures}")
endif()
