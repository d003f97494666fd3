# What the preprocessor's output of a unit holds of the headers that it
# read, for the checks that read a header as its clients compile it.
# include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Sets `text_var` to the lines of the preprocessed unit `text` (the output of
# g++ or clang -E) that come from headers other than the system's, those
# that its line markers (# LINE "FILE" FLAGS) do not flag 3, and `files_var`
# to those headers, in the order in which they first appear. The unit itself
# is the first file, and is left out of both.
function(handle_cpp_user_text text text_var files_var)
  handle_list_encode(text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(keep FALSE)
  set(first "")
  set(user "")
  set(files "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# [0-9]+ \"([^\"]*)\"( [0-9 ]*)?$")
      handle_list_decode(file "${CMAKE_MATCH_1}")
      set(flags " ${CMAKE_MATCH_2} ")
      if(NOT first)
        set(first "${file}")
      endif()
      set(keep TRUE)
      # The system's headers (flag 3), the unit, and the names of no file:
      # <built-in>, <command-line>, and the working folder, FOLDER//.
      if(flags MATCHES " 3 " OR file STREQUAL first OR file MATCHES "^<|//$")
        set(keep FALSE)
      elseif(NOT file IN_LIST files)
        list(APPEND files "${file}")
      endif()
    elseif(keep)
      string(APPEND user "${line}\n")
    endif()
  endforeach()
  handle_list_decode(user "${user}")
  set(${text_var} "${user}" PARENT_SCOPE)
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
