# Edits of copies of real sources, for the scripts that make a source from
# another by a change: each finds what it edits by reading the C++ (the
# reader of cmake/firewall/), never by matching the text as it is written,
# so that the sources may be renamed and reformatted as they like and the
# edits still land; each fails, naming what it looked for, where the sources
# no longer hold it. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../firewall/reader/record_layout.cmake")

# Sets <begin_var> and <end_var> to the offsets of the declaration of
# `member` (a data member or an operation) in the body of `class`, in the
# text of `var`; `what` names the text in the failure.
function(handle_member_span _hse_var what class member begin_var end_var)
  handle_read_record(${_hse_var} "${class}" read)
  if(NOT read_FOUND)
    message(FATAL_ERROR "${what}: no definition of ${class}")
  endif()
  foreach(names begin end IN ZIP_LISTS read_ITEM_NAMES read_ITEM_BEGINS read_ITEM_ENDS)
    string(REPLACE "," ";" names "${names}")
    if(member IN_LIST names)
      set(${begin_var} ${begin} PARENT_SCOPE)
      set(${end_var} ${end} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${what}: ${class} declares no member ${member}")
endfunction()

# Sets <head_var>, <body_begin_var> and <body_end_var> to the offsets of the
# definition of `class`'s operation `member` outside the class, in the text
# of `var`: its first token and the text between its body's braces.
function(handle_definition_span _hse_var what class member head_var body_begin_var body_end_var)
  handle_read_member_definitions(${_hse_var} "${class}" read)
  foreach(name head body_begin body_end IN ZIP_LISTS read_NAMES read_BEGINS read_BODY_BEGINS read_BODY_ENDS)
    if(name STREQUAL member)
      set(${head_var} ${head} PARENT_SCOPE)
      set(${body_begin_var} ${body_begin} PARENT_SCOPE)
      set(${body_end_var} ${body_end} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${what}: no definition of ${class}::${member} with a body")
endfunction()

# Sets <begin_var> and <end_var> to the offsets of the text between the
# parentheses of the first parameter list at or after `from` in the text of
# `var`.
function(handle_parameters_span _hse_var from begin_var end_var)
  string(SUBSTRING "${${_hse_var}}" ${from} -1 rest)
  string(FIND "${rest}" "(" open)
  if(open LESS 0)
    message(FATAL_ERROR "handle_parameters_span: no '(' after offset ${from}")
  endif()
  math(EXPR begin "${from} + ${open} + 1")
  set(depth 1)
  set(at ${begin})
  string(LENGTH "${${_hse_var}}" length)
  while(depth GREATER 0 AND at LESS length)
    string(SUBSTRING "${${_hse_var}}" ${at} 1 c)
    if(c STREQUAL "(")
      math(EXPR depth "${depth} + 1")
    elseif(c STREQUAL ")")
      math(EXPR depth "${depth} - 1")
    endif()
    math(EXPR at "${at} + 1")
  endwhile()
  math(EXPR end "${at} - 1")
  set(${begin_var} ${begin} PARENT_SCOPE)
  set(${end_var} ${end} PARENT_SCOPE)
endfunction()

# Replaces the text of the variable named `var` from offset `begin` to
# `end` by `text`. (Its parameters' names are its own, so that no caller's
# variable of the same name hides behind one.)
function(handle_replace_span _hrs_var _hrs_begin _hrs_end _hrs_text)
  string(SUBSTRING "${${_hrs_var}}" 0 ${_hrs_begin} _hrs_before)
  string(SUBSTRING "${${_hrs_var}}" ${_hrs_end} -1 _hrs_after)
  set(${_hrs_var} "${_hrs_before}${_hrs_text}${_hrs_after}" PARENT_SCOPE)
endfunction()

# Writes `text` to `file`, touching it only if it changes, so that what is
# built from it is rebuilt only when it must be.
function(handle_write_if_changed file text)
  file(WRITE "${file}.tmp" "${text}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.tmp")
endfunction()

cmake_policy(POP)
