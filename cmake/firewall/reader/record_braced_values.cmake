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
# another record); FALSE otherwise. Sets <out>_DESIGNATED to TRUE where
# they hold two designated initialisers or more, whose order a layout that
# moves the fields may break; FALSE otherwise.
function(_handle_braced_by_position open out)
  set(${out} FALSE PARENT_SCOPE)
  set(${out}_DESIGNATED FALSE PARENT_SCOPE)
  if(NOT DEFINED _hct_m${open})
    return()
  endif()
  set(close ${_hct_m${open}})
  math(EXPR v "${open} + 1")
  math(EXPR v2 "${open} + 3")
  if(v EQUAL close)
    return()
  endif()
  set(designated FALSE)
  if(_hct_t${v} STREQUAL "." AND _hct_t${v2} MATCHES "^(=|{)$")
    set(designated TRUE)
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
  if(designated)
    if(values GREATER 1)
      set(${out}_DESIGNATED TRUE PARENT_SCOPE)
    endif()
    return()
  endif()
  if(values EQUAL 1 AND _hct_t${v} STREQUAL "*")
    return()
  endif()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# Sets <out> to the "RETURN:CLOSE" pairs of tokens, in the function whose
# body (or function-try-block) runs from token <open> to token <last>, of
# each "return {...}" that holds values by position, and <out>_DESIGNATED
# to those of each that holds designated initialisers (_handle_braced_by_position()).
# The bodies of lambdas and of local classes, whose returns are their own
# functions', are passed over.
function(_handle_braced_returns open last out)
  set(pairs "")
  set(designated "")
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
        elseif(holds_DESIGNATED)
          list(APPEND designated "${k}:${_hct_m${v}}")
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
  set(${out}_DESIGNATED "${designated}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE where the parentheses that open at token <open> read as
# a function's parameters rather than values: an item names a fundamental
# type or a qualifier, or a type and then a name, or ends as a type does
# ("*", "&", "...", a template's ">"). Where <names_are_types> is TRUE, as a
# declaration outside a function's body reads, an item of names alone
# ("Config", "ns::Options", "Factory()") or "Name *p" is a type too; FALSE
# otherwise.
function(_handle_braced_parameters open names_are_types out)
  set(${out} FALSE PARENT_SCOPE)
  set(close ${_hct_m${open}})
  set(types "^(int|char|bool|float|double|void|long|short|unsigned|signed|auto|const|volatile|struct|class|typename|enum|wchar_t|char8_t|char16_t|char32_t|decltype)$")
  set(values "^([0-9.\"'].*|this|nullptr|true|false|new|sizeof|alignof|typeid|.*_cast|[-+/%^|!~?.{]|->|==|!=|&&|[|][|]|[+][+]|--|<=|>=)$")
  math(EXPR k "${open} + 1")
  set(item "")
  while(k LESS_EQUAL close)
    set(t "${_hct_t${k}}")
    if(t STREQUAL "," OR k EQUAL close)
      list(LENGTH item count)
      if(count GREATER 0)
        list(GET item -1 last)
        string(REPLACE ";" " " shape "${item}")
        if(item MATCHES "(^|;)(${types})(;|$)" OR last MATCHES "^([*&]|&&|[.][.][.]|>)$")
          set(${out} TRUE PARENT_SCOPE)
          return()
        elseif(shape MATCHES "(^| )([A-Za-z_][A-Za-z0-9_]*|>) [A-Za-z_]"
            AND NOT shape MATCHES "(^| )(new|sizeof|alignof|typeid|return)( |$)")
          set(${out} TRUE PARENT_SCOPE)   # a type, then the parameter's name
          return()
        elseif(names_are_types AND NOT shape MATCHES "(^| )(${values})( |$)")
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
      set(item "")
    elseif(t STREQUAL "<")
      # Template arguments are read as one piece: a comparison is a value.
      math(EXPR after "${k} + 1")
      _handle_record_past_angle(${k} ${close} past)
      if(past GREATER after)
        list(APPEND item "<" ">")
      else()
        list(APPEND item "?")
      endif()
      math(EXPR k "${past} - 1")
    elseif(t MATCHES "^[({${_hct_open}]$" AND DEFINED _hct_m${k})
      list(APPEND item "${t}")
      set(k ${_hct_m${k}})
    elseif(NOT t MATCHES "^[)}${_hct_close}]$")
      list(APPEND item "${t}")
    endif()
    math(EXPR k "${k} + 1")
  endwhile()
endfunction()

# Sets <out> to TRUE where token <at> lies in a function's body (or a
# lambda's), where a declaration declares a variable; FALSE at a namespace's
# or a class's scope. The braces around it are found by walking back over
# the bracketed pieces ahead of it.
function(_handle_braced_in_code at out)
  set(${out} FALSE PARENT_SCOPE)
  math(EXPR k "${at} - 1")
  while(k GREATER 0)
    set(t "${_hct_t${k}}")
    if(t MATCHES "^[)}${_hct_close}]$" AND DEFINED _hct_m${k})
      set(k ${_hct_m${k}})
    elseif(t STREQUAL "{")
      math(EXPR b "${k} - 1")
      while(b GREATER 0 AND _hct_t${b} MATCHES "^(const|volatile|noexcept|override|final|mutable|&|&&|[A-Za-z_][A-Za-z0-9_]*|::|<|>|[*])$"
          AND NOT _hct_t${b} MATCHES "^(try|else|do|struct|class|union|enum|namespace)$")
        math(EXPR b "${b} - 1")
      endwhile()
      # A body after a function's or a condition's ")", a lambda's "]", a
      # member initialiser's "}" or a trailing return type's "->".
      if(_hct_t${b} MATCHES "^([)}${_hct_close}]|->|try|else|do)$")
        set(${out} TRUE PARENT_SCOPE)
        return()
      elseif(NOT _hct_t${b} MATCHES "^(${_hct_semi}|{|:|=|,|[(]|return)$")
        return()
      endif()
    endif()
    math(EXPR k "${k} - 1")
  endwhile()
endfunction()

cmake_policy(POP)
