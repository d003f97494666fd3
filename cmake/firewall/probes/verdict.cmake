# A claim's verdict, as run_probes.cmake and the checks of a whole library
# write it, read by the scripts of the tests that report it. include() it.
include_guard(GLOBAL)

# Reads the verdict file `file` of the test `test` and sets <out>_PASSED
# (TRUE, FALSE, or UNPROVED, with <out>_SENTENCE why, where nothing could
# judge the claim), and where it failed <out>_SENTENCE, what fails, in a sentence (the text
# that follows "TEST: " in the diagnostics, as far as its quote or its
# line's end), and <out>_DETAILS, all that the verdict holds.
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
  if(details MATCHES "${name}: ([^\"\n]*)")
    set(sentence "${test}: ${CMAKE_MATCH_1}")
  elseif(details MATCHES "^cannot be judged: [^\n]*")
    set(sentence "${test}: ${CMAKE_MATCH_0}")
  elseif(details MATCHES "\\(message\\):\n(([^\n]+\n)+)")
    # A script's error: its message, its lines joined.
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${CMAKE_MATCH_1}")
    string(STRIP "${said}" said)
    set(sentence "${test}: ${said}")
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
