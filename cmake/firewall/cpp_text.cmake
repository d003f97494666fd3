# C++ text as the readers of this folder see it: a copy of a unit in which
# comments, and the insides of string and character literals, cannot be taken
# for code. The copy is "masked": of the same length as the text, comments are
# spaces (their newlines kept) and the insides of literals are \x01, so an
# offset in the masked copy is an offset in the text. Also the one safe way to
# keep a text holding ';', '[' or ']' in a CMake list. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Sets <out> to <str> escaped as one safe list element: "@" -> "@a",
# ";" -> "@s", "[" -> "@o", "]" -> "@c".
function(handle_record_encode out str)
  string(REPLACE "@" "@a" str "${str}")
  string(REPLACE ";" "@s" str "${str}")
  string(REPLACE "[" "@o" str "${str}")
  string(REPLACE "]" "@c" str "${str}")
  set(${out} "${str}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text that handle_record_encode() turned into <str>.
function(handle_record_decode out str)
  # "@a" last: every "@" in an encoded text starts an escape.
  string(REPLACE "@s" ";" str "${str}")
  string(REPLACE "@o" "[" str "${str}")
  string(REPLACE "@c" "]" str "${str}")
  string(REPLACE "@a" "@" str "${str}")
  set(${out} "${str}" PARENT_SCOPE)
endfunction()

# Sets <masked_out>/<plain_out> to same-length copies of <text>: comments
# become spaces (newlines kept) in both; literal insides become \x01 in
# <masked_out> only.
function(handle_cpp_mask text masked_out plain_out)
  string(ASCII 1 fill)
  set(masked "")
  set(plain "")
  set(rest "${text}")
  set(in_number FALSE)
  # Jumps from one possible comment/literal start to the next, so the cost
  # grows with their number, not with the number of characters.
  while(NOT rest STREQUAL "")
    set(chunk "")
    if(rest MATCHES "^[^\"'/]+")
      set(chunk "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${chunk}" n)
    string(SUBSTRING "${rest}" ${n} -1 rest)
    string(APPEND masked "${chunk}")
    string(APPEND plain "${chunk}")
    if(rest STREQUAL "")
      break()
    endif()
    string(SUBSTRING "${rest}" 0 2 head)
    set(was_number ${in_number})
    set(in_number FALSE)
    set(tok "")
    set(literal FALSE)
    if(head STREQUAL "//")
      string(REGEX MATCH "^//[^\n]*" tok "${rest}")
    elseif(head STREQUAL "/*")
      string(FIND "${rest}" "*/" e)
      if(e LESS 0)
        set(tok "${rest}")
      else()
        math(EXPR e "${e} + 2")
        string(SUBSTRING "${rest}" 0 ${e} tok)
      endif()
    elseif(head MATCHES "^\"")
      set(literal TRUE)
      # A raw string R"delim(...)delim" may hold quotes and newlines.
      if(chunk MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R$"
         AND rest MATCHES "^\"([^ ()\\\\\t\r\n]*)\\(")
        string(FIND "${rest}" ")${CMAKE_MATCH_1}\"" e)
        if(e GREATER_EQUAL 0)
          string(LENGTH ")${CMAKE_MATCH_1}\"" cl)
          math(EXPR e "${e} + ${cl}")
          string(SUBSTRING "${rest}" 0 ${e} tok)
        endif()
      else()
        string(REGEX MATCH "^\"([^\"\\\\\n]|\\\\.)*\"" tok "${rest}")
      endif()
    elseif(head MATCHES "^'")
      # In 1'000 the quote is a digit separator, not a literal.
      if(chunk MATCHES "(^|[^A-Za-z0-9_.])[0-9][A-Za-z0-9_.]*$"
         OR (was_number AND chunk MATCHES "^[A-Za-z0-9_.]+$"))
        set(in_number TRUE)
      else()
        set(literal TRUE)
        string(REGEX MATCH "^'([^'\\\\\n]|\\\\.)*'" tok "${rest}")
      endif()
    endif()
    if(tok STREQUAL "")
      # Division, digit separator or an unterminated quote: plain code.
      string(SUBSTRING "${rest}" 0 1 tok)
      set(literal FALSE)
      string(APPEND masked "${tok}")
      string(APPEND plain "${tok}")
    elseif(literal)
      string(LENGTH "${tok}" n)
      math(EXPR n "${n} - 2")
      string(SUBSTRING "${tok}" 0 1 quote)
      string(REPEAT "${fill}" ${n} inside)
      string(APPEND masked "${quote}${inside}${quote}")
      string(APPEND plain "${tok}")
    else()
      string(REGEX REPLACE "[^\n]" " " blank "${tok}")
      string(APPEND masked "${blank}")
      string(APPEND plain "${blank}")
    endif()
    string(LENGTH "${tok}" n)
    string(SUBSTRING "${rest}" ${n} -1 rest)
  endwhile()
  set(${masked_out} "${masked}" PARENT_SCOPE)
  set(${plain_out} "${plain}" PARENT_SCOPE)
endfunction()

# Sets <out> to the 1-based line of byte offset <pos> in <text>.
function(handle_cpp_line text pos out)
  string(SUBSTRING "${text}" 0 ${pos} before)
  string(REGEX REPLACE "[^\n]" "" newlines "${before}")
  string(LENGTH "${newlines}" n)
  math(EXPR n "${n} + 1")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Sets <out> to <p> with each whitespace run outside literals (as seen in its
# masked twin <m>) collapsed to one space; <m> must not start or end blank.
function(handle_cpp_squeeze m p out)
  set(result "")
  while(NOT m STREQUAL "")
    set(word "")
    if(m MATCHES "^[^ \t\r\n]+")
      set(word "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${word}" n)
    string(SUBSTRING "${p}" 0 ${n} piece)
    string(APPEND result "${piece}")
    string(SUBSTRING "${m}" ${n} -1 m)
    string(SUBSTRING "${p}" ${n} -1 p)
    set(gap "")
    if(m MATCHES "^[ \t\r\n]+")
      set(gap "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${gap}" n)
    if(n GREATER 0)
      string(APPEND result " ")
      string(SUBSTRING "${m}" ${n} -1 m)
      string(SUBSTRING "${p}" ${n} -1 p)
    endif()
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Sets `text_var` to the lines of the preprocessed unit `text` (the output of
# g++ or clang -E) that come from headers other than the system's, those
# that its line markers (# LINE "FILE" FLAGS) do not flag 3, and `files_var`
# to those headers, in the order in which they first appear. The unit itself
# is the first file, and is left out of both.
function(handle_cpp_user_text text text_var files_var)
  handle_record_encode(text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(keep FALSE)
  set(first "")
  set(user "")
  set(files "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# [0-9]+ \"([^\"]*)\"( [0-9 ]*)?$")
      handle_record_decode(file "${CMAKE_MATCH_1}")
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
  handle_record_decode(user "${user}")
  set(${text_var} "${user}" PARENT_SCOPE)
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
