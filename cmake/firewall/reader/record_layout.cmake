# Other layouts of a record, made by reading its definition (record.cmake):
# the unit's text with the record's data members laid out differently and
# nothing else changed, for the builds of a unit that show its clients
# untouched by the change. Only the record's body changes (and, for
# reordered, three preprocessor lines ahead of its head); each member that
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
#                   initialiser, or a constructor's member initialiser in the
#                   body) stays ahead of that one, which would read it
#                   uninitialised otherwise. With fewer than two, a char goes
#                   ahead of them. Everything else keeps its place,
#                   so that each type, alias or static member that a data
#                   member names stays ahead of it. Constructors whose
#                   member initialisers no longer follow the order would be
#                   warned of (-Wreorder): a pragma ahead of the head turns
#                   that warning off for the rest of the unit.
#   grown           one int after the last data member
# The new fields have no initialisers, which would make a trivial record
# non-trivial (and a memset of it a warning), but where the record declares
# a constexpr constructor, which must initialise every member before C++20,
# or where a field of its own has one, which makes it non-trivial already.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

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

# Sets <out> to the member initialisers of the constructor whose text is
# <ctor>, an element "MEMBER=NAME,NAME" each: the names that the
# initialiser of MEMBER reads.
function(_handle_relayout_member_initialisers ctor out)
  handle_cpp_mask("${ctor}" masked plain)
  handle_cpp_tokenize(masked)
  set(result "")
  set(p 0)
  while(p LESS _hct_n AND NOT _hct_t${p} STREQUAL "(")
    math(EXPR p "${p} + 1")
  endwhile()
  if(NOT DEFINED _hct_m${p})
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  math(EXPR p "${_hct_m${p}} + 1")
  # Past the qualifiers, to the ":" ahead of the first initialiser.
  while(p LESS _hct_n AND NOT _hct_t${p} MATCHES "^(:|{|${_hct_semi})$")
    if(DEFINED _hct_m${p})
      set(p ${_hct_m${p}})
    endif()
    math(EXPR p "${p} + 1")
  endwhile()
  # Each initialiser: a name, then its "(...)" or "{...}"; then the body.
  set(member "")
  while(p LESS _hct_n)
    set(t "${_hct_t${p}}")
    if(t MATCHES "^[A-Za-z_$]")
      set(member "${t}")
    elseif((t STREQUAL "(" OR t STREQUAL "{") AND NOT member STREQUAL "" AND DEFINED _hct_m${p})
      set(reads "")
      math(EXPR q "${p} + 1")
      while(q LESS _hct_m${p})
        math(EXPR b "${q} - 1")
        if(_hct_t${q} MATCHES "^[A-Za-z_$]" AND NOT _hct_t${b} MATCHES "^(\\.|->|::)$")
          list(APPEND reads "${_hct_t${q}}")
        endif()
        math(EXPR q "${q} + 1")
      endwhile()
      list(JOIN reads "," reads)
      list(APPEND result "${member}=${reads}")
      set(p ${_hct_m${p}})
      set(member "")
    elseif(t STREQUAL "{")
      break()
    endif()
    math(EXPR p "${p} + 1")
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Sets <out> to the indices, among the record's members, of its data members
# in the order that reordered writes them: their reverse order, but where a
# member's initialiser reads another (its default member initialiser, or a
# constructor's member initialiser in the body), the one read stays ahead
# of the one that reads it, which -Wuninitialized would tell otherwise.
# Reads rec_* and `text` in the caller's scope.
function(_handle_relayout_order class_name out)
  set(members "")
  set(i 0)
  foreach(kind names IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_NAMES)
    if(kind STREQUAL "data")
      list(APPEND members ${i})
      set(reads_${i} "")
      string(REPLACE "," ";" names "${names}")
      foreach(name IN LISTS names)
        set(owner_${name} ${i})
      endforeach()
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(i 0)
  foreach(kind names b e IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_NAMES rec_ITEM_BEGINS rec_ITEM_ENDS)
    math(EXPR n "${e} - ${b}")
    if(kind STREQUAL "data")
      # The names after its first "=" or "{", but those that a ".", "->" or
      # "::" qualifies.
      string(SUBSTRING "${text}" ${b} ${n} member)
      handle_cpp_mask("${member}" masked plain)
      if(masked MATCHES "[={](.*)$")
        string(REGEX MATCHALL "(^|[^A-Za-z0-9_.>:])[A-Za-z_][A-Za-z0-9_]*" words "${CMAKE_MATCH_1}")
        foreach(w IN LISTS words)
          string(REGEX REPLACE "^[^A-Za-z_]" "" w "${w}")
          if(DEFINED owner_${w} AND NOT owner_${w} EQUAL i)
            list(APPEND reads_${i} ${owner_${w}})
          endif()
        endforeach()
      endif()
    elseif(kind STREQUAL "function" AND names STREQUAL class_name)
      string(SUBSTRING "${text}" ${b} ${n} ctor)
      _handle_relayout_member_initialisers("${ctor}" inits)
      foreach(init IN LISTS inits)
        string(REGEX MATCH "^([^=]*)=(.*)$" _ "${init}")
        set(reader "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" read "${CMAKE_MATCH_2}")
        if(NOT DEFINED owner_${reader})
          continue()
        endif()
        foreach(w IN LISTS read)
          if(DEFINED owner_${w} AND NOT owner_${w} EQUAL owner_${reader})
            list(APPEND reads_${owner_${reader}} ${owner_${w}})
          endif()
        endforeach()
      endforeach()
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  # Each step writes the first member, in reverse order, whose reads are all
  # written; where none is (they read each other), the first.
  set(left "${members}")
  list(REVERSE left)
  set(order "")
  while(NOT left STREQUAL "")
    list(GET left 0 chosen)
    foreach(m IN LISTS left)
      set(ready TRUE)
      foreach(r IN LISTS reads_${m})
        if(r IN_LIST left)
          set(ready FALSE)
        endif()
      endforeach()
      if(ready)
        set(chosen ${m})
        break()
      endif()
    endforeach()
    list(APPEND order ${chosen})
    list(REMOVE_ITEM left ${chosen})
  endwhile()
  set(${out} "${order}" PARENT_SCOPE)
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
  string(REGEX REPLACE "^.*::" "" class_name "${name}")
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
    # The data members move to the last one's place.
    set(fields "")
    if(count LESS 2)
      handle_record_fresh_name(handle_firewall_reorder_pad "${taken}" n1)
      set(fields "char ${n1}")
    endif()
    set(block "")
    _handle_relayout_fields(block public)
    if(count EQUAL 0)
      if(labels)
        string(APPEND block "\n${close}${default_access}:")
      endif()
      _handle_relayout_edit(0 0 block)
    endif()
    _handle_relayout_order("${class_name}" order)
    set(seen 0)
    set(i -1)
    foreach(kind b e a type tb te IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_BEGINS rec_ITEM_ENDS rec_ITEM_ACCESS
                                           rec_ITEM_TYPE_NAMES rec_ITEM_TYPE_BEGINS rec_ITEM_TYPE_ENDS)
      math(EXPR i "${i} + 1")
      if(NOT kind STREQUAL "data")
        continue()
      endif()
      math(EXPR seen "${seen} + 1")
      math(EXPR b "${b} - ${begin}")
      math(EXPR e "${e} - ${begin}")
      _handle_relayout_piece(${b} ${e} decl)
      set(kept "")
      if(NOT "${type}" STREQUAL "")
        # The type's definition stays; "Type name;" moves.
        math(EXPR tb "${tb} - ${begin}")
        math(EXPR te "${te} - ${begin}")
        _handle_relayout_piece(${tb} ${te} kept)
        string(APPEND kept ";")
        _handle_relayout_piece(${b} ${tb} specifiers)
        _handle_relayout_piece(${te} ${e} declarators)
        set(decl "${specifiers}${type}${declarators}")
      endif()
      set(line "")
      if(labels)
        set(line "\n${close}${a}:")
      endif()
      set(moved_${i} "${line}\n${indent}${decl}")
      if(seen LESS count)
        if(kept STREQUAL "")
          _handle_relayout_span("${body}" ${b} ${e} span)
          if(span_LINE)
            math(EXPR span_END "${span_END} + 1")   # its line's end too
          endif()
          set(nothing "")
          _handle_relayout_edit(${span_BEGIN} ${span_END} nothing)
        else()
          _handle_relayout_edit(${b} ${e} kept)
        endif()
      else()
        foreach(m IN LISTS order)
          string(APPEND block "${moved_${m}}")
        endforeach()
        if(labels)
          string(APPEND block "\n${close}${last_access}:")
        endif()
        _handle_relayout_span("${body}" ${b} ${e} span)
        if(span_LINE)
          # The block's lines take the member's; its own first newline
          # is the one ahead of them.
          string(REGEX REPLACE "^\n" "" block "${block}")
          if(NOT kept STREQUAL "")
            _handle_relayout_piece(${span_BEGIN} ${b} lead)
            set(block "${lead}${kept}\n${block}")
          endif()
        else()
          set(block "${kept}${block}")
        endif()
        _handle_relayout_edit(${span_BEGIN} ${span_END} block)
      endif()
    endforeach()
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
    # Ahead of the head's line, where no comment goes on into it; else right
    # ahead of its class-key.
    set(pragma "#if defined(__GNUC__)\n#pragma GCC diagnostic ignored \"-Wreorder\"\n#endif\n")
    string(FIND "${before}" "${rec_HEAD}" key REVERSE)
    string(SUBSTRING "${before}" 0 ${key} ahead)
    string(FIND "${ahead}" "\n" ls REVERSE)
    math(EXPR ls "${ls} + 1")
    math(EXPR n "${key} - ${ls}")
    string(SUBSTRING "${ahead}" ${ls} ${n} lead)
    handle_cpp_mask("${lead}" lead_masked lead_plain)
    if(NOT lead_plain STREQUAL lead)
      set(ls ${key})
      set(pragma "\n${pragma}")
    endif()
    string(SUBSTRING "${before}" 0 ${ls} head_ahead)
    string(SUBSTRING "${before}" ${ls} -1 head)
    set(before "${head_ahead}${pragma}${head}")
  endif()
  set(${_hrl_out} "${before}${new}${after}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
