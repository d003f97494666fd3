# Other layouts of a record, made by reading its definition (record.cmake):
# the unit's text with the record's data members laid out differently and
# nothing else changed, for the builds of a unit that show its clients
# untouched by the change. Only the record's body changes (and, for
# reordered, three preprocessor lines ahead of the statement that defines
# it, its template header included; in the preprocessor's output, the
# pragma alone); each member that
# moves is written as it was, and every layout compiles wherever the record
# does, with strict warnings. include() it.
#
# The layouts:
#   leading-fields  three new fields (a double, a char, a short) at the very
#                   start of the body, public, then the body's default
#                   access again where the record is a class or has labels
#   reordered       the data members that may move (those outside
#                   preprocessor conditionals) gathered in reverse order
#                   where the last of them was, each with its access label
#                   where the record is a class or has labels, and the
#                   access in effect there after them; a member that
#                   defines a named type leaves the type's definition where
#                   it was and moves as "Type name;". A member that
#                   another's initialiser reads (a default member
#                   initialiser, or a constructor's member initialiser, in
#                   the body or outside it) stays ahead of that one, which would read it
#                   uninitialised otherwise. With fewer than two, a char goes
#                   ahead of them. Everything else keeps its place,
#                   so that each type, alias or static member that a data
#                   member names stays ahead of it. Constructors whose
#                   member initialisers no longer follow the order would be
#                   warned of (-Wreorder): a pragma ahead of the record turns
#                   that warning off for the rest of the unit.
#   grown           one int after the last data member
# The new fields have no initialisers, which would make a trivial record
# non-trivial (and a memset of it a warning), but where the record declares
# a constexpr constructor, which must initialise every member before C++20,
# or where a field of its own has one, which makes it non-trivial already.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_layout_order.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_layout_edits.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_layout_reordered.cmake")

# Sets <var> to the layouts that a client is run against, the one list of
# them: those of handle_relayout_record() but grown, which only a change of
# the record makes.
function(handle_record_layouts var)
  set(${var} leading-fields reordered PARENT_SCOPE)
endfunction()

# Sets <out> to <base>, extended with "_" until it is not in list <taken>.
function(handle_record_fresh_name base taken out)
  while(base IN_LIST taken)
    string(APPEND base "_")
  endwhile()
  set(${out} "${base}" PARENT_SCOPE)
endfunction()

# Sets <out_var> to the text in <text_var> with only the body of record
# <qualified-name> rewritten for <layout> (leading-fields, reordered or
# grown), as the top of this file says; stops with FATAL_ERROR when the
# record is missing or cannot be read.
function(handle_relayout_record _hrl_text_var _hrl_name _hrl_layout _hrl_out)
  set(text "${${_hrl_text_var}}")
  set(name "${_hrl_name}")
  set(layout "${_hrl_layout}")
  if(NOT layout MATCHES "^(leading-fields|reordered|grown)$")
    message(FATAL_ERROR "handle_relayout_record: unknown layout '${layout}' for record '${name}' (leading-fields, reordered or grown)")
  endif()
  handle_read_record(text "${name}" rec)
  if(NOT rec_FOUND)
    message(FATAL_ERROR "handle_relayout_record: record '${name}' is not defined in the text")
  endif()
  if(NOT rec_ERROR STREQUAL "")
    message(FATAL_ERROR "handle_relayout_record: record '${name}' cannot be read: line ${rec_ERROR}")
  endif()

  # Every name the body declares, so that a new field takes none of them.
  string(REPLACE "," ";" taken "${rec_ITEM_NAMES}")
  list(APPEND taken ${rec_NAMES})
  set(labels FALSE)
  if(rec_LABELLED OR rec_KEYWORD STREQUAL "class")
    set(labels TRUE)
  endif()
  set(default_access public)
  if(rec_KEYWORD STREQUAL "class")
    set(default_access private)
  endif()
  _handle_record_query("${name}" query)
  set(class_name "${query_LAST}")
  set(initialised FALSE)
  foreach(kind item_name flags IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_NAMES rec_ITEM_FLAGS)
    string(REPLACE "," ";" flags "${flags}")
    if(kind STREQUAL "function" AND item_name STREQUAL class_name AND "constexpr" IN_LIST flags)
      set(initialised TRUE)
    endif()
  endforeach()
  # A record whose own fields have initialisers is no trivial one already,
  # and may be constant-initialised as `constexpr Body b;`, which needs
  # every field initialised.
  foreach(field IN LISTS rec_FIELDS)
    handle_list_decode(field "${field}")
    if(field MATCHES "[={]")
      set(initialised TRUE)
    endif()
  endforeach()

  # Offsets from here on are the body's.
  set(begin ${rec_BODY_BEGIN})
  math(EXPR n "${rec_BODY_END} - ${begin}")
  string(SUBSTRING "${text}" ${begin} ${n} body)
  # The body's indentation: that of its first member's line, and that of its
  # first label's, or else of the line holding the closing brace.
  set(indent "")
  set(close "")
  foreach(kind b IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_BEGINS)
    math(EXPR b "${b} - ${begin}")
    string(SUBSTRING "${body}" 0 ${b} ahead)
    if(NOT ahead MATCHES "\n([ \t]*)$")
      continue()
    endif()
    if(kind STREQUAL "label" AND close STREQUAL "")
      set(close "${CMAKE_MATCH_1}")
    elseif(NOT kind MATCHES "^(label|directive|group)$" AND indent STREQUAL "")
      set(indent "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(indent STREQUAL "")
    set(indent "  ")
  endif()
  if(close STREQUAL "" AND body MATCHES "\n([ \t]*)$")
    set(close "${CMAKE_MATCH_1}")
  endif()

  # The data members (those that may move: none is in a conditional), and
  # the end of the last one and the access in effect there.
  set(count 0)
  set(last_end 0)
  set(last_access ${default_access})
  foreach(kind e a IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_ENDS rec_ITEM_ACCESS)
    if(kind STREQUAL "data")
      math(EXPR count "${count} + 1")
      math(EXPR last_end "${e} - ${begin}")
      set(last_access ${a})
    endif()
  endforeach()

  # The edits, in the order of the body (_handle_relayout_edit).
  set(edits 0)
  if(layout STREQUAL "leading-fields")
    handle_record_fresh_name(handle_firewall_leading_stamp "${taken}" n1)
    handle_record_fresh_name(handle_firewall_leading_tag "${taken}" n2)
    handle_record_fresh_name(handle_firewall_leading_count "${taken}" n3)
    set(fields "double ${n1}" "char ${n2}" "short ${n3}")
    if(initialised)
      set(fields "double ${n1} = 0.5" "char ${n2} = 't'" "short ${n3} = -2")
    endif()
    set(new "")
    if(labels)
      string(APPEND new "\n${close}public:")
    endif()
    _handle_relayout_fields(new "")
    if(labels)
      string(APPEND new "\n${close}${default_access}:")
    endif()
    _handle_relayout_edit(0 0 new)
  elseif(layout STREQUAL "grown")
    handle_record_fresh_name(handle_firewall_grown_extra "${taken}" n1)
    set(fields "int ${n1}")
    if(initialised)
      set(fields "int ${n1} = 7")
    endif()
    set(new "")
    _handle_relayout_fields(new public)
    if(labels)
      string(APPEND new "\n${close}${last_access}:")
    endif()
    _handle_relayout_edit(${last_end} ${last_end} new)
  else()
    _handle_relayout_reordered()
  endif()

  set(new "")
  set(cursor 0)
  math(EXPR last "${edits} - 1")
  foreach(k RANGE 0 ${last})
    math(EXPR n "${edit_b_${k}} - ${cursor}")
    string(SUBSTRING "${body}" ${cursor} ${n} piece)
    string(APPEND new "${piece}${edit_t_${k}}")
    set(cursor ${edit_e_${k}})
  endforeach()
  string(SUBSTRING "${body}" ${cursor} -1 piece)
  string(APPEND new "${piece}")

  string(SUBSTRING "${text}" 0 ${begin} before)
  string(SUBSTRING "${text}" ${rec_BODY_END} -1 after)
  if(layout STREQUAL "reordered")
    _handle_relayout_pragma()
  endif()
  set(${_hrl_out} "${before}${new}${after}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
