# The edits of a record's body that the layouts (record_layout.cmake) make:
# a member's span, an edit recorded, a piece of the body, the lines of new
# fields. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Sets <out>_BEGIN/<out>_END to the span of <body> that takes the place of
# the member at [<b>, <e>): its whole lines where nothing else stands on
# them, else the member alone; <out>_LINE is TRUE for the first.
function(_handle_relayout_span body b e out)
  string(SUBSTRING "${body}" 0 ${b} ahead)
  string(FIND "${ahead}" "\n" nl REVERSE)
  math(EXPR ls "${nl} + 1")
  string(SUBSTRING "${ahead}" ${ls} -1 indent)
  string(SUBSTRING "${body}" ${e} -1 behind)
  string(FIND "${behind}" "\n" le)
  set(rest "${behind}")
  if(le GREATER_EQUAL 0)
    string(SUBSTRING "${behind}" 0 ${le} rest)
  endif()
  if(nl GREATER_EQUAL 0 AND indent MATCHES "^[ \t]*$" AND rest MATCHES "^[ \t\r]*$" AND le GREATER_EQUAL 0)
    set(${out}_BEGIN ${ls} PARENT_SCOPE)
    math(EXPR le "${e} + ${le}")
    set(${out}_END ${le} PARENT_SCOPE)
    set(${out}_LINE TRUE PARENT_SCOPE)
  else()
    set(${out}_BEGIN ${b} PARENT_SCOPE)
    set(${out}_END ${e} PARENT_SCOPE)
    set(${out}_LINE FALSE PARENT_SCOPE)
  endif()
endfunction()

# For handle_relayout_record(), in its scope: records the edit that
# replaces [<b>, <e>) of the body with the text in variable <var>.
macro(_handle_relayout_edit b e var)
  set(edit_b_${edits} ${b})
  set(edit_e_${edits} ${e})
  set(edit_t_${edits} "${${var}}")
  math(EXPR edits "${edits} + 1")
endmacro()

# For handle_relayout_record(), in its scope: appends to variable <out> a
# line for each new field of `fields` (declarations without their ";"), each after a label of <access> where
# the record has labels and <access> is not empty.
macro(_handle_relayout_fields out access)
  foreach(f IN LISTS fields)
    if(labels AND NOT "${access}" STREQUAL "")
      string(APPEND ${out} "\n${close}${access}:")
    endif()
    string(APPEND ${out} "\n${indent}${f};")
  endforeach()
endmacro()

# For handle_relayout_record(), in its scope: sets <out> to the piece
# [<b>, <e>) of `body`.
macro(_handle_relayout_piece b e out)
  math(EXPR _hrp_n "${e} - ${b}")
  string(SUBSTRING "${body}" ${b} ${_hrp_n} ${out})
endmacro()

cmake_policy(POP)
