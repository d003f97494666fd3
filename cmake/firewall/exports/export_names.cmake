# The name by which the exports check matches a symbol of a library's table
# to a header's declaration: SCOPE::NAME, without template arguments,
# parameters, return type or ABI tags, so that `Cache<int>::get() const`,
# `void Widget::set<int>(int)` and `Widget::name[abi:cxx11]() const` meet the
# members `get`, `set` and `name` that the headers declare. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# The operators whose names hold "<", ">" or "()", which the template
# arguments' removal and the parameters' cut must not take for brackets.
set(_export_operators "<=>" "<<=" ">>=" "->*" "<<" ">>" "<=" ">=" "->" "<" ">" "()")

# Sets `kind_var` to `table` (a class's vtable, VTT, typeinfo or typeinfo
# name; `name_var` says which) or `function` (any other symbol, data
# included), `scope_var` to the class or namespace that it belongs to ("" at
# global scope) and `name_var` to its name, from the demangled `symbol`, or a
# header's `Scope::name` as record.cmake names a member (`Widget::~Widget`,
# `Widget::operator const char*`). A conversion operator is named by its
# type without cv-qualifiers, scopes or spaces (`operator char*`), which the
# demangler and the header write alike; thunks are named for their function.
# The scope leaves out the inline namespaces named in ARGN, as a client does.
function(handle_export_name symbol kind_var scope_var name_var)
  string(REGEX REPLACE "\\[abi:[^]]*\\]" "" s "${symbol}")
  string(REGEX REPLACE "^((non-)?virtual thunk|covariant return thunk|guard variable|TLS (init|wrapper) function|reference temporary #[0-9]+) (to|for) "
                       "" s "${s}")
  set(kind function)
  if(s MATCHES "^(vtable|VTT|typeinfo|typeinfo name|construction vtable) for (.*)$")
    set(kind table)
    set(table "${CMAKE_MATCH_1}")
    set(s "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "^.*-in-" "" s "${s}")
  endif()
  string(REPLACE "(anonymous namespace)" "@anonymous" s "${s}")
  set(i 0)
  foreach(op IN LISTS _export_operators)
    string(REPLACE "operator${op}" "operator@${i}@" s "${s}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(before "")
  while(NOT before STREQUAL s)
    set(before "${s}")
    string(REGEX REPLACE "<[^<>]*>" "" s "${s}")
  endwhile()
  # Its parameters, and what follows them (cv-qualifiers, a local's name).
  string(REGEX REPLACE "\\(.*$" "" s "${s}")
  if(kind STREQUAL "table")
    set(scope "${s}")
    set(name "${table}")
  elseif(s MATCHES "^(.*[ :])?operator([^A-Za-z0-9_].*)$")
    set(scope "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" op)
    if(op MATCHES "^@" OR op MATCHES "^(new|delete|co_await)([^A-Za-z0-9_]|$)" OR NOT op MATCHES "^[A-Za-z_]")
      string(REPLACE " " "" op "${op}")
      set(name "operator${op}")
    else()
      string(REGEX REPLACE "(^|[^A-Za-z0-9_])(const|volatile)([^A-Za-z0-9_]|$)" "\\1\\3" op "${op}")
      string(REGEX REPLACE "[A-Za-z_@][A-Za-z0-9_]*::" "" op "${op}")
      string(REPLACE " " "" op "${op}")
      set(name "operator ${op}")
    endif()
    string(REGEX REPLACE "::$" "" scope "${scope}")
    string(REGEX REPLACE "^.* " "" scope "${scope}")
  else()
    string(REGEX REPLACE "^.* " "" s "${s}")
    set(scope "")
    set(name "${s}")
    if(s MATCHES "^(.*)::([^:]*)$")
      set(scope "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
    endif()
  endif()
  set(i 0)
  foreach(op IN LISTS _export_operators)
    string(REPLACE "operator@${i}@" "operator${op}" name "${name}")
    math(EXPR i "${i} + 1")
  endforeach()
  string(REPLACE "@anonymous" "(anonymous namespace)" scope "${scope}")
  foreach(inline IN LISTS ARGN)
    string(REGEX REPLACE "(^|::)${inline}::" "\\1" scope "${scope}")
  endforeach()
  set(${kind_var} "${kind}" PARENT_SCOPE)
  set(${scope_var} "${scope}" PARENT_SCOPE)
  set(${name_var} "${name}" PARENT_SCOPE)
endfunction()

# Sets `var` to the template arguments, without spaces, of the first
# instance of the class template `name` (its last name: Grid) that the
# demangled `symbol` names (`int` of ns::Grid<int>::Impl::at(int) const), or
# "" where it names none; so that the check of one instance tells its own
# symbols from another's, which share its name without arguments.
function(handle_export_instance symbol name var)
  string(REGEX REPLACE "^.*::" "" name "${name}")
  set(${var} "" PARENT_SCOPE)
  string(REGEX MATCH "(^|[^A-Za-z0-9_])${name}<" head "${symbol}")
  if(head STREQUAL "")
    return()
  endif()
  string(FIND "${symbol}" "${head}" at)
  string(LENGTH "${head}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${symbol}" ${at} -1 rest)
  # Up to the bracket that closes the list, counting those nested in it.
  set(depth 1)
  set(arguments "")
  string(LENGTH "${rest}" length)
  set(i 0)
  while(i LESS length AND depth GREATER 0)
    string(SUBSTRING "${rest}" ${i} 1 c)
    if(c STREQUAL "<")
      math(EXPR depth "${depth} + 1")
    elseif(c STREQUAL ">")
      math(EXPR depth "${depth} - 1")
    endif()
    if(depth GREATER 0)
      string(APPEND arguments "${c}")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  string(REPLACE " " "" arguments "${arguments}")
  set(${var} "${arguments}" PARENT_SCOPE)
endfunction()

# Sets `var` to TRUE where the scope `scope` (ns::Widget::Impl) is the class
# `class` (Widget::Impl, ::ns::Widget::Impl) or one nested in it, as a client
# names it: its last names are the class's, or, from "::", all of them.
function(handle_export_in_class scope class var)
  set(${var} FALSE PARENT_SCOPE)
  if(class STREQUAL "")
    return()
  endif()
  string(REGEX REPLACE "^::" "" class "${class}")
  set(scope "::${scope}::")
  string(FIND "${scope}" "::${class}::" at)
  if(at GREATER_EQUAL 0)
    set(${var} TRUE PARENT_SCOPE)
  endif()
endfunction()

cmake_policy(POP)
