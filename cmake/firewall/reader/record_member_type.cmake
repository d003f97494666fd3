# For _handle_record_member() (record_member.cmake), in its scope: a member
# that starts with a class-key. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_heads.cmake")

# Reads the member whose class-key is token <p>: a type defined ("struct
# Inner {...};", a data member's "struct {...} point;", whose type it notes),
# declared ("struct Inner;", "friend class Other;"), or named in a data
# member's or a function's declaration ("struct Inner* p;"), where it sets
# `from` and `p` to the token past the type.
macro(_handle_record_member_type)
  # A type, defined here or named: up to its "{" or ";", or the first
  # token that no head holds, where a declaration goes on.
  set(key ${p})
  set(q ${p})
  while(q LESS stop AND NOT _hct_t${q} MATCHES "^(${_hct_semi}|{)$")
    if(_hct_t${q} MATCHES "^(\\(|${_hct_open})$" AND DEFINED _hct_m${q})
      set(q ${_hct_m${q}})
    endif()
    math(EXPR q "${q} + 1")
  endwhile()
  _handle_record_class_head(${key} ${q} head)
  if(NOT head_OK AND head_COLON LESS 0)
    # "struct Inner* p;": the type ends at its name.
    math(EXPR r "${key} + 1")
    if(_hct_t${key} STREQUAL "enum" AND _hct_t${r} MATCHES "^(class|struct)$")
      math(EXPR r "${r} + 1")
    endif()
    _handle_record_name(${r} ${stop} named)
    set(from ${named_END})
    set(p ${named_END})
  elseif(_hct_t${q} STREQUAL "{")
    if(NOT DEFINED _hct_m${q} OR _hct_m${q} GREATER_EQUAL stop)
      _handle_record_fail(${out} ${j} ${q} ${q} "unbalanced brackets")
      set(${out}_ERROR "${${out}_ERROR}" PARENT_SCOPE)
      return()
    endif()
    set(close ${_hct_m${q}})
    math(EXPR after "${close} + 1")
    if(_hct_t${after} STREQUAL _hct_semi)
      set(last ${after})
      if(head_NAME STREQUAL "" AND NOT _hct_t${key} STREQUAL "enum" AND NOT kind STREQUAL "alias")
        set(kind data)     # an unnamed struct or union: its members are the record's
        math(EXPR b "${q} + 1")
        set(${out}_INNER "${b}:${close}" PARENT_SCOPE)
      elseif(kind STREQUAL "")
        set(kind type)
        string(REGEX REPLACE "^.*::" "" names "${head_NAME}")
      endif()
    else()
      set(from ${after})
      set(p ${after})
      if(NOT head_NAME STREQUAL "")
        set(${out}_TYPE "${head_NAME}" PARENT_SCOPE)
        set(${out}_TYPE_KEY ${key} PARENT_SCOPE)
        set(${out}_TYPE_CLOSE ${close} PARENT_SCOPE)
      endif()
    endif()
  else()
    # "struct Inner;", "friend class Other;", "enum class E : int;"
    set(last ${q})
    string(REGEX REPLACE "^.*::" "" names "${head_NAME}")
    if(kind STREQUAL "")
      set(kind type)
    endif()
  endif()
endmacro()

cmake_policy(POP)
