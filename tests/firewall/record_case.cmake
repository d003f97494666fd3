# One row of the reader's tables: record_case() reads a record of a unit
# (handle_read_record) and holds what it reads to the row, then relays it
# out each way and holds each layout to what it must be
# (record_case_layouts.cmake). include() it.
include("${CMAKE_CURRENT_LIST_DIR}/record_case_layouts.cmake")

# Reads record <name> of the text in <var> (handle_read_record) with the
# prefix <out>, and sets in the caller's scope what it reads, and also
# <out>_ITEMS, the members, one a line, "kind:names:access:flags", and
# <out>_TEXTS, the members but the labels, "kind:names:text", the text as
# written, escaped (handle_list_encode), a list element each.
function(read_items _ri_var _ri_name _ri_out)
  handle_read_record(${_ri_var} "${_ri_name}" ${_ri_out})
  set(items "")
  set(texts "")
  foreach(k b e n a f IN ZIP_LISTS ${_ri_out}_ITEM_KINDS ${_ri_out}_ITEM_BEGINS ${_ri_out}_ITEM_ENDS
                                   ${_ri_out}_ITEM_NAMES ${_ri_out}_ITEM_ACCESS ${_ri_out}_ITEM_FLAGS)
    string(APPEND items "${k}:${n}:${a}:${f}\n")
    if(NOT k STREQUAL "label")
      math(EXPR l "${e} - ${b}")
      string(SUBSTRING "${${_ri_var}}" ${b} ${l} t)
      handle_list_encode(t "${k}:${n}:${t}")
      list(APPEND texts "${t}")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" items "${items}")
  foreach(v FOUND LINE ERROR KEYWORD HEAD FIELDS NAMES ACCESS LABELLED BODY_BEGIN BODY_END ITEM_KINDS ITEM_BEGINS
            ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS ITEM_TYPE_NAMES ITEM_TYPE_BEGINS ITEM_TYPE_ENDS BASES
            BASE_NAMES TEMPLATE BEGIN SCOPE SCOPE_KINDS)
    set(${_ri_out}_${v} "${${_ri_out}_${v}}" PARENT_SCOPE)
  endforeach()
  set(${_ri_out}_ITEMS "${items}" PARENT_SCOPE)
  set(${_ri_out}_TEXTS "${texts}" PARENT_SCOPE)
endfunction()

# For record_case(), in its scope: fails <id> unless the head of the record
# read as <r> from the text in <var> is what the options BASES,
# BASE_NAMES, TEMPLATE, DECLARATION, SCOPE and SCOPE_KINDS say.
macro(expect_head id var r)
  foreach(v BASES BASE_NAMES)
    if(DEFINED arg_${v})
      set(got "")
      foreach(b IN LISTS ${r}_${v})
        handle_list_decode(b "${b}")
        list(APPEND got "${b}")
      endforeach()
      list(JOIN got "|" got)
      expect_eq("${id}: ${v}" "${got}" "${arg_${v}}")
    endif()
  endforeach()
  if(DEFINED arg_SCOPE_KINDS)
    list(JOIN ${r}_SCOPE_KINDS "|" got)
    expect_eq("${id}: SCOPE_KINDS" "${got}" "${arg_SCOPE_KINDS}")
  endif()
  foreach(v TEMPLATE SCOPE)
    if(DEFINED arg_${v})
      expect_eq("${id}: ${v}" "${${r}_${v}}" "${arg_${v}}")
    endif()
  endforeach()
  if(DEFINED arg_DECLARATION)
    set(got "")
    if(${r}_BEGIN MATCHES "^[0-9]+$" AND ${r}_BODY_BEGIN MATCHES "^[0-9]+$")
      math(EXPR n "${${r}_BODY_BEGIN} - ${${r}_BEGIN}")
      string(SUBSTRING "${${var}}" ${${r}_BEGIN} ${n} got)
    endif()
    expect_eq("${id}: DECLARATION" "${got}" "${arg_DECLARATION}")
  endif()
endmacro()

# One row of the table: the unit <pre><record><post> must read as <found>,
# <line>, <names> (space separated), <fields> (one per line) and <error>
# ("" or "LINE:words the message holds"). Options: NAME, the record's
# qualified name (Body); ITEMS, its members as read_items() writes them;
# HEAD, its head; BASES and BASE_NAMES, its bases as read, "|"-joined;
# TEMPLATE, its template parameters; DECLARATION, the text from the start
# of its declaration (its "template" where it has one) up to its body's "{";
# SCOPE and SCOPE_KINDS, its scopes ("|"-joined kinds); ALSO, other names
# (with template arguments, or without a scope) that must find the same
# definition; REORDERED, the names of its data members in the order
# that reordered writes them, where it is not their reverse order; RUN, the
# unit is a program that must exit 0, as written and in each layout. A readable record is also relaid out each way: each
# result must keep <pre>, the record's head and tail and <post> byte for
# byte (reordered adds its pragma ahead of the head), hold the members where
# the layout puts them (expect_layout), and compile.
function(record_case id pre record post found line names fields error)
  cmake_parse_arguments(PARSE_ARGV 9 arg "RUN" "NAME;ITEMS;HEAD;BASES;BASE_NAMES;TEMPLATE;DECLARATION;SCOPE;SCOPE_KINDS"
                        "REORDERED;ALSO")
  if(DEFINED arg_REORDERED)
    set(reordered_order ${arg_REORDERED})
  endif()
  set(name Body)
  if(arg_NAME)
    set(name "${arg_NAME}")
  endif()
  set(text "${pre}${record}${post}")
  read_items(text "${name}" R)
  expect_eq("${id}: FOUND" "${R_FOUND}" "${found}")
  expect_eq("${id}: LINE" "${R_LINE}" "${line}")
  list(JOIN R_NAMES " " got)
  expect_eq("${id}: NAMES" "${got}" "${names}")
  fields_text("${R_FIELDS}" got)
  expect_eq("${id}: FIELDS" "${got}" "${fields}")
  if(DEFINED arg_ITEMS)
    expect_eq("${id}: ITEMS" "${R_ITEMS}" "${arg_ITEMS}")
  endif()
  if(DEFINED arg_HEAD)
    expect_eq("${id}: HEAD" "${R_HEAD}" "${arg_HEAD}")
  endif()
  expect_head("${id}" text R)
  foreach(also IN LISTS arg_ALSO)
    handle_read_record(text "${also}" A)
    expect_eq("${id}: found as ${also}" "${A_FOUND}/${A_LINE}/${A_ERROR}" "${R_FOUND}/${R_LINE}/${R_ERROR}")
  endforeach()
  if(error STREQUAL "")
    expect_eq("${id}: ERROR" "${R_ERROR}" "")
  else()
    string(FIND "${error}" ":" c)
    string(SUBSTRING "${error}" 0 ${c} at)
    math(EXPR c "${c} + 1")
    string(SUBSTRING "${error}" ${c} -1 words)
    if(NOT R_ERROR MATCHES "^${at}: .*${words}")
      fail("${id}: ERROR is [${R_ERROR}], want line ${at} and '${words}'")
    endif()
  endif()
  if(NOT found OR NOT error STREQUAL "" OR NOT R_ERROR STREQUAL "")
    return()
  endif()

  set(exe "")
  if(arg_RUN)
    set(exe "${OUT_DIR}/${id}")
  endif()
  file(WRITE "${OUT_DIR}/${id}.cpp" "${text}")
  expect_compiles("${id}: the unit as written" "${OUT_DIR}/${id}.cpp" "${exe}")
  string(FIND "${record}" "{" head)
  math(EXPR head "${head} + 1")
  string(SUBSTRING "${record}" 0 ${head} head)
  string(FIND "${record}" "}" tail REVERSE)
  string(SUBSTRING "${record}" ${tail} -1 tail)
  set(want_after "${tail}${post}")
  string(LENGTH "${want_after}" na)
  foreach(layout IN LISTS LAYOUTS)
    set(what "${id} ${layout}")
    set(want_before "${pre}${head}")
    if(layout STREQUAL "reordered")
      # The pragma goes ahead of the head's line, its indentation kept.
      string(REGEX MATCH "[ \t]+$" indentation "${pre}")
      string(LENGTH "${pre}" np)
      string(LENGTH "${indentation}" ni)
      math(EXPR np "${np} - ${ni}")
      string(SUBSTRING "${pre}" 0 ${np} lines)
      set(want_before "${lines}${REORDER_PRAGMA}${indentation}${head}")
    endif()
    string(LENGTH "${want_before}" nb)
    handle_relayout_record(text "${name}" ${layout} out)
    string(LENGTH "${out}" n)
    math(EXPR cut "${n} - ${na}")
    string(SUBSTRING "${out}" 0 ${nb} before)
    string(SUBSTRING "${out}" ${cut} -1 after)
    expect_eq("${what}: text ahead of the body" "${before}" "${want_before}")
    expect_eq("${what}: text after the body" "${after}" "${want_after}")
    read_items(out "${name}" N)
    expect_eq("${what}: relayout reads back" "${N_FOUND}/${N_ERROR}" "TRUE/")
    if(N_FOUND AND N_ERROR STREQUAL "")
      expect_layout("${what}" "${text}" "${out}" "${name}" ${layout})
    endif()
    set(exe "")
    if(arg_RUN)
      set(exe "${OUT_DIR}/${id}.${layout}")
    endif()
    file(WRITE "${OUT_DIR}/${id}.${layout}.cpp" "${out}")
    expect_compiles("${what}" "${OUT_DIR}/${id}.${layout}.cpp" "${exe}")
  endforeach()
endfunction()
