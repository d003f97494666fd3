# The names of classes, as the checks take them from a client and find them
# in a text: a name without its template arguments, and the name under
# which a text defines what a client names through an alias. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Sets <var> to the name <name> without its template arguments
# (ns::Map<std::string, int>::Node gives ns::Map::Node).
function(handle_name_without_arguments name var)
  while(name MATCHES "<[^<>]*>")
    string(REGEX REPLACE "<[^<>]*>" "" name "${name}")
  endwhile()
  string(REGEX REPLACE "[ \t]+" "" name "${name}")
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

# Sets <var> to the name under which the text in <text_var> defines the
# class or record that a client names <name>: its template arguments left
# out, and a leading part that is an alias (IntCache::Impl, where
# `using IntCache = Cache<int>;`) replaced by what the alias names.
function(handle_defined_name text_var name var)
  handle_name_without_arguments("${name}" plain)
  set(${var} "${plain}" PARENT_SCOPE)
  string(REPLACE "::" ";" parts "${plain}")
  list(LENGTH parts total)
  set(n ${total})
  while(n GREATER 0)
    list(SUBLIST parts 0 ${n} head)
    set(tail "")
    if(n LESS total)
      list(SUBLIST parts ${n} -1 tail)
    endif()
    list(JOIN head "::" head)
    handle_resolve_alias(${text_var} "${head}" alias)
    if(alias_TYPE)
      handle_name_without_arguments("${alias_TYPE}" target)
      string(REGEX REPLACE "^::" "" scope "${alias_SCOPE}")
      if(scope AND NOT target MATCHES "^::")
        set(target "${scope}::${target}")
      endif()
      list(PREPEND tail "${target}")
      list(JOIN tail "::" resolved)
      set(${var} "${resolved}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR n "${n} - 1")
  endwhile()
endfunction()

# Sets <var> to the qualifiers of the name <name>, its scope ("a::B" for
# a::B::C), "" where it has none.
function(handle_name_scope name var)
  string(FIND "${name}" "::" at REVERSE)
  if(at LESS 0)
    set(${var} "" PARENT_SCOPE)
  else()
    string(SUBSTRING "${name}" 0 ${at} scope)
    set(${var} "${scope}" PARENT_SCOPE)
  endif()
endfunction()

cmake_policy(POP)
