# The names that a caller asks the readers for, and the names of the
# text's definitions they are held to: a name with its template arguments
# read, written the one way that its spellings share, and whether it names
# a definition's full name. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Sets <out> to TRUE when the full name <path> ("::a::B") is named by
# <name>: its components are the last ones of <path>, or all of them where
# <name> starts with "::".
function(_handle_record_names_match path name out)
  if(name MATCHES "^::")
    if(path STREQUAL name)
      set(${out} TRUE PARENT_SCOPE)
    else()
      set(${out} FALSE PARENT_SCOPE)
    endif()
    return()
  endif()
  string(LENGTH "${path}" pl)
  string(LENGTH "::${name}" nl)
  set(${out} FALSE PARENT_SCOPE)
  if(pl GREATER_EQUAL nl)
    math(EXPR cut "${pl} - ${nl}")
    string(SUBSTRING "${path}" ${cut} -1 tail)
    if(tail STREQUAL "::${name}")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Sets <out> to <text> written the one way that two spellings of a name
# share: whitespace only between two words, one space ("Box< T * >" and
# "Box<T*>" alike).
function(_handle_record_normal text out)
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REGEX REPLACE " ?([^A-Za-z0-9_$ ]) ?" "\\1" text "${text}")
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text between the tokens <lt> and <gt> (a "<" and its
# ">"), as _handle_record_normal() writes it.
function(_handle_record_args_text lt gt out)
  handle_cpp_token_begin(${gt} e)
  math(EXPR n "${e} - ${_hct_e${lt}}")
  string(SUBSTRING "${masked}" ${_hct_e${lt}} ${n} args)
  _handle_record_normal("${args}" args)
  set(${out} "${args}" PARENT_SCOPE)
endfunction()

# Reads the name <name> that a caller asks for ("Widget::Impl",
# "ns::Cache<std::string>::Impl", "::Box<bool>"). Sets <out>_PLAIN, the name
# without its template arguments ("ns::Cache::Impl"), <out>_SPEC, the name
# with them, as _handle_record_normal() writes it, <out>_LAST, the last
# component of <out>_PLAIN, and <out>_OK, whether it is a name at all.
function(_handle_record_query name out)
  _handle_record_normal("${name}" spec)
  set(plain "${spec}")
  set(before "")
  while(NOT plain STREQUAL before)
    set(before "${plain}")
    string(REGEX REPLACE "<[^<>]*>" "" plain "${plain}")
  endwhile()
  set(ok FALSE)
  if(plain MATCHES "^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    set(ok TRUE)
  endif()
  string(REGEX REPLACE "^.*::" "" last "${plain}")
  set(${out}_PLAIN "${plain}" PARENT_SCOPE)
  set(${out}_SPEC "${spec}" PARENT_SCOPE)
  set(${out}_LAST "${last}" PARENT_SCOPE)
  set(${out}_OK ${ok} PARENT_SCOPE)
endfunction()

cmake_policy(POP)
