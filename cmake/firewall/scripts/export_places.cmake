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
  # The same unit with each line of code in place of its place.
  handle_list_encode(pp "${pp}")
  string(REPLACE "\n" ";" lines "${pp}")
  set(shadow "")
  set(file "")
  set(n 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^# ([0-9]+) \"([^\"]*)\"( [0-9 ]*)?$")
      set(n ${CMAKE_MATCH_1})
      handle_list_decode(file "${CMAKE_MATCH_2}")
      handle_list_decode(line "${line}")
      string(APPEND shadow "${line}\n")
    else()
      string(APPEND shadow "${file}:${n}\n")
      math(EXPR n "${n} + 1")
    endif()
  endforeach()
  handle_cpp_user_text("${shadow}" where files)
  string(REPLACE "\n" ";" where "${where}")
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
