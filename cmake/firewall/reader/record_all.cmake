# Every struct and class that a text defines, read at once: the text is
# tokenized and its scopes walked once, and each definition read as
# handle_read_record() reads one, so that reading all the classes of a
# library's headers costs as much as reading the text once. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Reads every struct and class definition of the text in <text_var> (those
# in function bodies left out) and sets in the caller's scope <prefix>_COUNT,
# and for each, I from 0: <prefix>_I_PATH, its full name ("::ns::Widget",
# inline namespaces in), <prefix>_I_BARE, that name without inline
# namespaces, and, as handle_read_record() names them, <prefix>_I_LINE,
# _KEYWORD, _HEAD, _BEGIN, _TEMPLATE, _BASES, _BASE_NAMES, _SCOPE,
# _SCOPE_KINDS, _BODY_BEGIN, _BODY_END, _ERROR, _FIELDS, _NAMES, _ITEM_KINDS,
# _ITEM_BEGINS, _ITEM_ENDS, _ITEM_NAMES, _ITEM_ACCESS and _ITEM_FLAGS; and
# <prefix>_DECLARED, the full names, without inline namespaces, of the
# classes that it declares at namespace scope without defining them there.
function(handle_read_all_records _hra_text_var _hra_prefix)
  set(p "${_hra_prefix}")
  _handle_record_prepare(${_hra_text_var} "handle_firewall_any" handle_read_all_records)
  _handle_record_walk(RECORDS)
  set(${p}_DECLARED "${_hrw_declared}" PARENT_SCOPE)
  set(i 0)
  foreach(def IN LISTS _hrw_classes)
    string(REPLACE "|" ";" def "${def}")
    list(GET def 0 key)
    list(GET def 1 brace)
    list(GET def 2 path)
    list(GET def 3 bare)
    set(q "${p}_${i}")
    foreach(v ERROR FIELDS NAMES ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS BODY_BEGIN BODY_END)
      set(${q}_${v} "" PARENT_SCOPE)
    endforeach()
    set(${q}_PATH "${path}" PARENT_SCOPE)
    set(${q}_BARE "${bare}" PARENT_SCOPE)
    _handle_record_definition(${_hra_text_var} ${key} ${brace} "${path}" _hra_def)
    foreach(v LINE KEYWORD HEAD BEGIN TEMPLATE BASES BASE_NAMES SCOPE SCOPE_KINDS)
      set(${q}_${v} "${_hra_def_${v}}" PARENT_SCOPE)
    endforeach()
    set(line ${_hra_def_LINE})
    math(EXPR i "${i} + 1")
    if(NOT DEFINED _hct_m${brace})
      set(${q}_ERROR "${line}: the body of record '${path}' is not closed" PARENT_SCOPE)
      continue()
    endif()
    set(access public)
    if(_hct_t${key} STREQUAL "class")
      set(access private)
    endif()
    string(REGEX REPLACE "^.*::" "" class_name "${bare}")
    math(EXPR first "${brace} + 1")
    _handle_record_body(${first} ${_hct_m${brace}} ${access} "${class_name}" body)
    if(NOT body_ERROR STREQUAL "")
      set(${q}_ERROR "${body_ERROR}" PARENT_SCOPE)
      continue()
    endif()
    foreach(v FIELDS NAMES ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS)
      set(${q}_${v} "${body_${v}}" PARENT_SCOPE)
    endforeach()
    set(${q}_BODY_BEGIN ${_hct_e${brace}} PARENT_SCOPE)
    handle_cpp_token_begin(${_hct_m${brace}} body_end)
    set(${q}_BODY_END ${body_end} PARENT_SCOPE)
  endforeach()
  set(${p}_COUNT ${i} PARENT_SCOPE)
endfunction()

# Sets <var> to the full names, without inline namespaces ("::ns::Widget"),
# of the structs and classes that the text in <text_var> defines, those in
# function bodies left out: the walk of its scopes alone, which is cheap
# beside reading their bodies.
function(handle_read_record_names _hrn_text_var _hrn_var)
  _handle_record_prepare(${_hrn_text_var} "handle_firewall_any" handle_read_record_names)
  _handle_record_walk(RECORDS)
  set(names "")
  foreach(def IN LISTS _hrw_classes)
    string(REPLACE "|" ";" def "${def}")
    list(GET def 3 bare)
    list(APPEND names "${bare}")
  endforeach()
  set(${_hrn_var} "${names}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
