# The type that an alias names, read from the text of a unit or a header:
# "using Name = X;" and "typedef X Name;", at namespace scope or in a class,
# found by the walk of scopes (record_scopes.cmake), and followed from one
# alias to the next. include() it.
#
# Known limits: a typedef's declarator must be a plain name ("typedef X
# Name;", not "typedef int (*Fn)(int);" nor "typedef X A, B;"), and one that
# defines its class ("typedef struct {...} Name;") is none; an alias
# declared in a function body or in a preprocessor branch that the text
# leaves out counts as the walk of scopes counts it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_scopes.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_text.cmake")

# For handle_resolve_alias(), in its scope: reads the statement from token
# <first> to its ";" at token <semi> and sets <out>_NAME, the name of the
# alias that it declares ("" where it is none: "using namespace std;",
# "using Base::Base;"), and <out>_TYPE, what it names, as written, squeezed.
function(_handle_alias_statement first semi out)
  set(${out}_NAME "" PARENT_SCOPE)
  set(p ${first})
  math(EXPR q "${p} + 1")
  if(_hct_t${p} STREQUAL "template" AND _hct_t${q} STREQUAL "<")
    _handle_record_angle(${q} ${semi} gt PARAMETERS)
    if(gt LESS 0)
      return()
    endif()
    math(EXPR p "${gt} + 1")
  endif()
  math(EXPR q "${p} + 1")
  math(EXPR r "${p} + 2")
  if(_hct_t${p} STREQUAL "using" AND _hct_t${q} MATCHES "^[A-Za-z_$]" AND _hct_t${r} STREQUAL "="
     AND r LESS semi)
    set(name "${_hct_t${q}}")
    math(EXPR from "${r} + 1")
    set(to ${semi})
  elseif(_hct_t${p} STREQUAL "typedef")
    # The last name, alone after the type: no "," outside brackets.
    math(EXPR n "${semi} - 1")
    math(EXPR b "${semi} - 2")
    if(n LESS_EQUAL q OR NOT _hct_t${n} MATCHES "^[A-Za-z_$]" OR _hct_t${b} STREQUAL "::")
      return()
    endif()
    set(s ${q})
    while(s LESS n)
      if(_hct_t${s} STREQUAL ",")
        return()
      elseif(_hct_t${s} MATCHES "^(\\(|${_hct_open}|{)$" AND DEFINED _hct_m${s})
        set(s ${_hct_m${s}})
      elseif(_hct_t${s} STREQUAL "<")
        _handle_record_past_angle(${s} ${n} s)
        continue()
      endif()
      math(EXPR s "${s} + 1")
    endwhile()
    set(name "${_hct_t${n}}")
    set(from ${q})
    set(to ${n})
  else()
    return()
  endif()
  if(from GREATER_EQUAL to)
    return()
  endif()
  handle_cpp_token_begin(${from} b)
  math(EXPR last "${to} - 1")
  _handle_record_squeezed(${b} ${_hct_e${last}} type)
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_TYPE "${type}" PARENT_SCOPE)
endfunction()

# Resolves the alias <name> ("IntCache", "ns::IntCache", "::ns::Outer::Id")
# that the text in variable <text_var> declares with "using Name = X;" or
# "typedef X Name;", at namespace scope or in a class (a name is found as
# handle_read_record() finds a record), and sets in the caller's scope:
#   <prefix>_TYPE   X as written, squeezed (handle_cpp_squeeze); where X is
#                   itself an alias that the text declares, found from the
#                   scope of the one that names it outwards, what that one
#                   names, and so on; "" where <name> is no alias
#   <prefix>_SCOPE  the scope in which the last alias followed is declared,
#                   as the walk of scopes sees it ("::ns", "" for the global
#                   namespace)
#   <prefix>_LINE   that alias's line
function(handle_resolve_alias _hra_text_var _hra_name _hra_prefix)
  set(p "${_hra_prefix}")
  foreach(v TYPE SCOPE LINE)
    set(${p}_${v} "" PARENT_SCOPE)
  endforeach()
  _handle_record_prepare(${_hra_text_var} "${_hra_name}" handle_resolve_alias)
  _handle_record_walk(ALIASES)
  set(count 0)
  foreach(def IN LISTS _hrw_aliases)
    string(REPLACE "|" ";" parts "${def}")
    list(GET parts 0 first)
    list(GET parts 1 semi)
    _handle_alias_statement(${first} ${semi} alias)
    if(alias_NAME STREQUAL "")
      continue()
    endif()
    list(GET parts 2 path)
    list(GET parts 3 bare)
    set(alias_path_${count} "${path}::${alias_NAME}")
    set(alias_bare_${count} "${bare}::${alias_NAME}")
    set(alias_scope_${count} "${path}")
    set(alias_type_${count} "${alias_TYPE}")
    set(alias_first_${count} ${first})
    math(EXPR count "${count} + 1")
  endforeach()
  # The alias that the name names, then each that its type names.
  set(want "${query_PLAIN}")
  set(scope "")
  set(found -1)
  set(seen "")
  while(count GREATER 0)
    set(next -1)
    # A name that is no "::"-qualified one is looked up from the scope
    # outwards; the first lookup takes it as handle_read_record() does.
    set(tries "${want}")
    if(found GREATER_EQUAL 0 AND NOT want MATCHES "^::")
      set(tries "")
      set(s "${scope}")
      while(TRUE)
        list(APPEND tries "${s}::${want}")
        if(s STREQUAL "")
          break()
        endif()
        string(REGEX REPLACE "::[^:]*$" "" s "${s}")
      endwhile()
    endif()
    foreach(try IN LISTS tries)
      math(EXPR last "${count} - 1")
      foreach(k RANGE ${last})
        _handle_record_names_match("${alias_path_${k}}" "${try}" full)
        _handle_record_names_match("${alias_bare_${k}}" "${try}" short)
        if(full OR short)
          set(next ${k})
          break()
        endif()
      endforeach()
      if(next GREATER_EQUAL 0)
        break()
      endif()
    endforeach()
    if(next LESS 0 OR next IN_LIST seen)
      break()
    endif()
    list(APPEND seen ${next})
    set(found ${next})
    set(scope "${alias_scope_${next}}")
    _handle_record_normal("${alias_type_${next}}" want)
    string(REGEX REPLACE "^(typename|struct|class|enum|union) " "" want "${want}")
    if(NOT want MATCHES "^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
      break()
    endif()
  endwhile()
  if(found LESS 0)
    return()
  endif()
  handle_cpp_token_begin(${alias_first_${found}} at)
  handle_cpp_line("${plain}" ${at} line)
  set(${p}_TYPE "${alias_type_${found}}" PARENT_SCOPE)
  set(${p}_SCOPE "${alias_scope_${found}}" PARENT_SCOPE)
  set(${p}_LINE ${line} PARENT_SCOPE)
endfunction()

cmake_policy(POP)
