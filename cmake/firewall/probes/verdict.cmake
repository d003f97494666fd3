# A claim's verdict, as run_probes.cmake and the checks of a whole library
# write it, read by the scripts of the tests that report it. include() it.
include_guard(GLOBAL)

# Reads the verdict file `file` of the test `test` and sets <out>_PASSED
# (TRUE, FALSE, or UNPROVED, with <out>_SENTENCE why, where nothing could
# judge the claim), and where it failed <out>_SENTENCE, what fails, in a sentence (the text
# that follows "TEST: " in the diagnostics, as far as its quote or its
# line's end), and <out>_DETAILS, all else that the verdict holds: the lines
# that the sentence was read from are left out of it, so that a report of
# both says the sentence once.
function(handle_probe_verdict test file out)
  if(NOT EXISTS "${file}")
    set(${out}_PASSED FALSE PARENT_SCOPE)
    set(${out}_SENTENCE "${test}: no verdict: its probes did not run (${file})" PARENT_SCOPE)
    set(${out}_DETAILS "" PARENT_SCOPE)
    return()
  endif()
  file(READ "${file}" verdict)
  if(verdict MATCHES "^pass\n")
    set(${out}_PASSED TRUE PARENT_SCOPE)
    return()
  elseif(verdict MATCHES "^unproved\n(.*)$")
    set(${out}_PASSED UNPROVED PARENT_SCOPE)
    set(${out}_SENTENCE "${CMAKE_MATCH_1}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "^fail\n" "" details "${verdict}")
  string(REPLACE "." "\\." name "${test}")
  set(sentence "${test}: the compiler rejects what a client compiles")
  set(read "")
  if(details MATCHES "${name}: ([^\"\n]*)")
    set(sentence "${test}: ${CMAKE_MATCH_1}")
    set(read "${CMAKE_MATCH_0}")
  elseif(details MATCHES "^cannot be judged: [^\n]*")
    set(sentence "${test}: ${CMAKE_MATCH_0}")
    set(read "${CMAKE_MATCH_0}")
  elseif(details MATCHES "\\(message\\):\n(([^\n]+\n)+)")
    # A script's error: its message, its lines joined.
    set(read "${CMAKE_MATCH_0}")
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${CMAKE_MATCH_1}")
    string(STRIP "${said}" said)
    set(sentence "${test}: ${said}")
  endif()
  if(NOT read STREQUAL "")
    # Leaves out what the sentence was read from, and what precedes it on
    # its first line (the script's "CMake Error at ..." with a message).
    string(FIND "${details}" "${read}" at)
    string(SUBSTRING "${details}" 0 ${at} before)
    string(LENGTH "${read}" length)
    math(EXPR end "${at} + ${length}")
    string(SUBSTRING "${details}" ${end} -1 after)
    string(FIND "${before}" "\n" line REVERSE)
    math(EXPR line "${line} + 1")
    string(SUBSTRING "${before}" 0 ${line} before)
    string(STRIP "${before}${after}" details)
  endif()
  set(${out}_PASSED FALSE PARENT_SCOPE)
  set(${out}_SENTENCE "${sentence}" PARENT_SCOPE)
  set(${out}_DETAILS "${details}" PARENT_SCOPE)
endfunction()

# Writes the verdict file `file` of the test `test`: `kind` is "pass",
# "fail" or "unproved", and `why` says why for the last two, in the words
# that handle_probe_verdict() reads back.
function(handle_write_verdict file test kind why)
  if(kind STREQUAL "pass")
    file(WRITE "${file}" "pass\n")
  elseif(kind STREQUAL "unproved")
    file(WRITE "${file}" "unproved\nhandle_firewall: unproved: ${test}: ${why}\n")
  else()
    file(WRITE "${file}" "fail\n${test}: ${why}\n")
  endif()
endfunction()
