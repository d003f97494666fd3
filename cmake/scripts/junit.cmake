# What CTest's JUnit report (ctest --output-junit) says of a project's tests,
# for the scripts that hold a project's checks to which must fail and why.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../common/regex_escape.cmake")

# Sets `var` to the output of the test `name` in the report `xml`, its XML
# escapes undone and its whitespace runs one space each (CMake's messages
# break their lines where they like), and <var>_FOUND to whether the report
# holds the test.
function(handle_junit_output xml name var)
  handle_regex_escape(name_regex "${name}")
  set(${var}_FOUND FALSE PARENT_SCOPE)
  set(${var} "" PARENT_SCOPE)
  if(NOT xml MATCHES "<testcase name=\"${name_regex}\"[^>]*>(([^<]|<[^/]|</[^t])*)</testcase>")
    return()
  endif()
  set(output "${CMAKE_MATCH_1}")
  foreach(pair "&lt;=<" "&gt;=>" "&quot;=\"" "&apos;='" "&amp;=&")
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} from)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 to)
    string(REPLACE "${from}" "${to}" output "${output}")
  endforeach()
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  set(${var} "${output}" PARENT_SCOPE)
  set(${var}_FOUND TRUE PARENT_SCOPE)
endfunction()

# Sets `var` to the names of the tests that failed, in the report `xml`.
function(handle_junit_failed xml var)
  string(REGEX MATCHALL "<testcase name=\"[^\"]*\"[^>]*status=\"fail\"" failed "${xml}")
  list(TRANSFORM failed REPLACE "^<testcase name=\"([^\"]*)\".*$" "\\1")
  set(${var} "${failed}" PARENT_SCOPE)
endfunction()

# Sets `var` to what the report `xml` says of the test `name`: "run" (it
# ran and passed), "fail", "notrun" (skipped, or a fixture that it needs
# failed), "disabled", or "" where the report does not hold the test.
function(handle_junit_status xml name var)
  handle_regex_escape(name_regex "${name}")
  set(${var} "" PARENT_SCOPE)
  if(xml MATCHES "<testcase name=\"${name_regex}\"[^>]* status=\"([a-z]*)\"")
    set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()
