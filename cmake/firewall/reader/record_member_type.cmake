# For _handle_record_member() (record_member.cmake), in its scope: a member
# that starts with a class-key. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_heads.cmake")

# Sets <out> to the index past the name of the type that the class-key at
# token <key>, whose statement reaches its first "{" or ";" at token <end>,
# names in a declaration ("struct Point origin() const;", "enum
# Kind k : 4;", "class Node* up;"), or to -1 where the tokens from <key> on
# are a class's head ("struct Inner {", "class EXPORT Widget : Base {",
# "struct Inner;"). Past attributes, the name's first word is followed by
# "{", ":", ";" or "final" in a head; where another word follows it, the
# first one is a macro's where "{", "final" or ":" and later "{" follow the
# second; a "(" after it opens a macro's arguments where a name follows
# them ("class API(x) Widget {").
function(_handle_record_elaborated key end stop out)
  set(${out} -1 PARENT_SCOPE)
  math(EXPR p "${key} + 1")
  if(_hct_t${key} STREQUAL "enum" AND _hct_t${p} MATCHES "^(class|struct)$")
    math(EXPR p "${p} + 1")
  endif()
  while(p LESS stop)
    math(EXPR q "${p} + 1")
    if(_hct_t${p} STREQUAL _hct_open AND _hct_t${q} STREQUAL _hct_open AND DEFINED _hct_m${p})
      math(EXPR p "${_hct_m${p}} + 1")
    elseif(_hct_t${p} MATCHES "^(alignas|_Alignas|__attribute__|__declspec)$" AND _hct_t${q} STREQUAL "("
           AND DEFINED _hct_m${q})
      math(EXPR p "${_hct_m${q}} + 1")
    else()
      break()
    endif()
  endwhile()
  if(p GREATER_EQUAL stop OR NOT _hct_t${p} MATCHES "^([A-Za-z_$].*|::)$")
    return()
  endif()
  _handle_record_name(${p} ${stop} first)
  set(e ${first_END})
  set(t "${_hct_t${e}}")
  if(e GREATER_EQUAL stop OR t MATCHES "^(${_hct_semi}|{|:|final)$")
    return()
  elseif(t MATCHES "^([A-Za-z_$].*|::)$")
    _handle_record_name(${e} ${stop} second)
    set(u "${_hct_t${second_END}}")
    if(u MATCHES "^({|final)$")
      return()
    elseif(u STREQUAL ":" AND _hct_t${end} STREQUAL "{")
      return()
    endif()
  elseif(t STREQUAL "(" AND DEFINED _hct_m${e})
    math(EXPR r "${_hct_m${e}} + 1")
    if(_hct_t${r} MATCHES "^[A-Za-z_$]" AND NOT _hct_t${r} MATCHES "^(const|volatile|noexcept|throw|override|final|requires|try)$")
      return()
    endif()
  endif()
  set(${out} ${e} PARENT_SCOPE)
endfunction()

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
  _handle_record_elaborated(${key} ${q} ${stop} elaborated)
  _handle_record_class_head(${key} ${q} head)
  if(elaborated GREATER 0)
    # "struct Inner* p;", "enum Kind kind() const;": the type ends at its
    # name.
    set(from ${elaborated})
    set(p ${elaborated})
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
