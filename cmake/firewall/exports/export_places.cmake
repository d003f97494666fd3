# Where each line of the user's text in the preprocessor's output comes from,
# for the messages of the exports check: the header and the line that the
# unit's line markers (# LINE "FILE" FLAGS) name. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/cpp_text.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed.cmake")

# Sets `text_var` to the text of the user's headers in the preprocessed unit
# `pp` (handle_cpp_user_text) and `where_var` to a list of "FILE:LINE", an
# element for each of its lines, from the unit's line markers.
function(handle_export_user_text pp text_var where_var)
  handle_cpp_user_text("${pp}" text files)
  # The same unit with each line of code in place of the index of the line
  # marker that it follows, a run of lines at a time.
  handle_list_encode(pp "${pp}")
  string(REPLACE "\n# " "\n;# " runs "${pp}")
  set(shadow "")
  set(i 0)
  foreach(run IN LISTS runs)
    set(marker "")
    if(run MATCHES "^(# ([0-9]+) \"([^\"]*)\"[ 0-9]*\n)(.*)$")
      math(EXPR i "${i} + 1")
      set(marker "${CMAKE_MATCH_1}")
      set(line_${i} ${CMAKE_MATCH_2})
      set(file_${i} "${CMAKE_MATCH_3}")
      set(run "${CMAKE_MATCH_4}")
    endif()
    string(REGEX REPLACE "[^\n]*\n" "${i}\n" run "${run}")
    string(REGEX REPLACE "[^\n]+$" "${i}" run "${run}")
    string(APPEND shadow "${marker}${run}")
  endforeach()
  handle_cpp_user_text("${shadow}" kept files)
  string(REPLACE "\n" ";" kept "${kept}")
  set(where "")
  set(last "")
  foreach(run IN LISTS kept)
    if(run STREQUAL "")
      set(run "${last}")
    endif()
    if(run STREQUAL last)
      math(EXPR n "${n} + 1")
    else()
      set(last "${run}")
      set(n ${line_${run}})
      handle_list_decode(file "${file_${run}}")
    endif()
    list(APPEND where "${file}:${n}")
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${where_var} "${where}" PARENT_SCOPE)
endfunction()

# Sets `var` to the "FILE:LINE" of offset `at` of the text, for the calling
# function's `text` and `where`.
macro(handle_export_where at var)
  handle_cpp_line("${text}" ${at} _ew_line)
  math(EXPR _ew_line "${_ew_line} - 1")
  list(GET where ${_ew_line} ${var})
endmacro()

cmake_policy(POP)
