# What the brackets that build a record hold, for the reader of builds by
# position (record_braced.cmake), on the tokens of handle_cpp_tokenize() in
# the caller's scope: whether they give values to fields by their places,
# and where a function's body returns braces alone. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_function_tail.cmake")

# Sets <out> to TRUE where the braces that open at token <open> hold values
# by position: not nothing, not designated initialisers (".x = 1", which
# name their fields), not one value that a dereference gives (a copy of
# another record); FALSE otherwise.
function(_handle_braced_by_position open out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT DEFINED _hct_m${open})
    return()
  endif()
  set(close ${_hct_m${open}})
  math(EXPR v "${open} + 1")
  math(EXPR v2 "${open} + 3")
  if(v EQUAL close OR (_hct_t${v} STREQUAL "." AND _hct_t${v2} MATCHES "^(=|{)$"))
    return()
  endif()
  set(values 1)
  set(k ${v})
  while(k LESS close)
    if(_hct_t${k} STREQUAL ",")
      math(EXPR values "${values} + 1")
    elseif(_hct_t${k} MATCHES "^[({${_hct_open}]$" AND DEFINED _hct_m${k})
      set(k ${_hct_m${k}})
    endif()
    math(EXPR k "${k} + 1")
  endwhile()
  if(values EQUAL 1 AND _hct_t${v} STREQUAL "*")
    return()
  endif()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# Sets <out> to the "RETURN:CLOSE" pairs of tokens, in the function whose
# body (or function-try-block) runs from token <open> to token <last>, of
# each "return {...}" that holds values by position. The bodies of lambdas
# and of local classes, whose returns are their own functions', are passed
# over.
function(_handle_braced_returns open last out)
  set(pairs "")
  math(EXPR k "${open} + 1")
  while(k LESS last)
    set(t "${_hct_t${k}}")
    math(EXPR b "${k} - 1")
    if(t STREQUAL "return")
      math(EXPR v "${k} + 1")
      if(_hct_t${v} STREQUAL "{")
        _handle_braced_by_position(${v} holds)
        if(holds)
          list(APPEND pairs "${k}:${_hct_m${v}}")
        endif()
        set(k ${_hct_m${v}})
      endif()
    elseif(t STREQUAL "{" AND DEFINED _hct_m${k})
      # A block walked into: a statement's, or after a condition's ")"
      # that no lambda's "]" opens; anything else is passed over.
      set(inner FALSE)
      if(_hct_t${b} MATCHES "^(${_hct_semi}|{|}|:|else|do|try)$")
        set(inner TRUE)
      elseif(_hct_t${b} STREQUAL ")" AND DEFINED _hct_m${b})
        math(EXPR l "${_hct_m${b}} - 1")
        if(NOT _hct_t${l} STREQUAL _hct_close)
          set(inner TRUE)
        endif()
      endif()
      if(NOT inner)
        set(k ${_hct_m${k}})
      endif()
    endif()
    math(EXPR k "${k} + 1")
  endwhile()
  set(${out} "${pairs}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
