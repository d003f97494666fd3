# What CTest's JUnit report (ctest --output-junit) says of a project's tests,
# for the scripts that hold a project's checks to which must fail and why.
# Each test is named as CTest names it (firewall.Cache<int>.probes), whose
# XML escapes (&lt;) the report holds. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../common/regex_escape.cmake")

# The report's escapes, each "NAME=CHARACTER" of &NAME;, &amp; last to undo.
set(_handle_junit_escapes "lt=<" "gt=>" "quot=\"" "apos='" "amp=&")

# Undoes the XML escapes of the text in `text_var` (`direction` FROM_XML),
# or makes them (TO_XML).
function(_handle_junit_escape text_var direction)
  set(text "${${text_var}}")
  set(pairs "${_handle_junit_escapes}")
  if(direction STREQUAL "TO_XML")
    list(REVERSE pairs)
  endif()
  foreach(pair IN LISTS pairs)
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} escape)
    set(escape "&${escape};")
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 character)
    if(direction STREQUAL "TO_XML")
      string(REPLACE "${character}" "${escape}" text "${text}")
    else()
      string(REPLACE "${escape}" "${character}" text "${text}")
    endif()
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Sets `var` to a regular expression of the report's name of the test `name`.
function(_handle_junit_name_regex name var)
  # The XML escapes hold none of the expression's special characters.
  handle_regex_escape(regex "${name}")
  _handle_junit_escape(regex TO_XML)
  set(${var} "${regex}" PARENT_SCOPE)
endfunction()

# Sets `var` to the output of the test `name` in the report `xml`, its XML
# escapes undone and its whitespace runs one space each (CMake's messages
# break their lines where they like), and <var>_FOUND to whether the report
# holds the test.
function(handle_junit_output xml name var)
  _handle_junit_name_regex("${name}" name_regex)
  set(${var}_FOUND FALSE PARENT_SCOPE)
  set(${var} "" PARENT_SCOPE)
  if(NOT xml MATCHES "<testcase name=\"${name_regex}\"[^>]*>(([^<]|<[^/]|</[^t])*)</testcase>")
    return()
  endif()
  set(output "${CMAKE_MATCH_1}")
  _handle_junit_escape(output FROM_XML)
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  set(${var} "${output}" PARENT_SCOPE)
  set(${var}_FOUND TRUE PARENT_SCOPE)
endfunction()

# Sets `var` to the names of the tests whose status in the report `xml`
# matches the regular expression `status` (fail, notrun, ...).
function(handle_junit_with_status xml status var)
  # An escape's ";" would split the list of matches: a control character
  # stands for it until the names are read.
  string(ASCII 31 unit)
  string(REPLACE ";" "${unit}" listed "${xml}")
  string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]* status=\"[^\"]*\"" cases "${listed}")
  set(names "")
  foreach(case IN LISTS cases)
    if(case MATCHES "^<testcase name=\"([^\"]*)\".* status=\"(${status})\"$")
      string(REPLACE "${unit}" ";" name "${CMAKE_MATCH_1}")
      _handle_junit_escape(name FROM_XML)
      list(APPEND names "${name}")
    endif()
  endforeach()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# Sets `var` to the names of the tests that failed, in the report `xml`.
function(handle_junit_failed xml var)
  handle_junit_with_status("${xml}" "fail" failed)
  set(${var} "${failed}" PARENT_SCOPE)
endfunction()

# Sets `var` to what the report `xml` says of the test `name`: "run" (it
# ran and passed), "fail", "notrun" (skipped, or a fixture that it needs
# failed), "disabled", or "" where the report does not hold the test.
function(handle_junit_status xml name var)
  _handle_junit_name_regex("${name}" name_regex)
  set(${var} "" PARENT_SCOPE)
  if(xml MATCHES "<testcase name=\"${name_regex}\"[^>]* status=\"([a-z]*)\"")
    set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()
