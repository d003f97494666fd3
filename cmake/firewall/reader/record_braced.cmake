# Where a text builds a record that declares no constructor with values by
# position: an aggregate's braces ("new State{tolerance}", "State s{a, b};",
# "State s = {a, b};", "return State{a};", and "return {a};" in a function
# that returns the record) or C++20's parentheses ("new State(a)", "State
# s(a, b);", "State(a)", "std::make_unique<State>(a, b)", make_shared):
# each value goes to the field in its place, so a layout that moves the
# fields gives the values to others. Brackets that hold nothing, designated
# initialisers ("{.x = 1}"), which name their fields, and one value that a
# dereference gives ("State{*other.d}", a copy) never count; nor the
# record's own definition, a base list, a function's body, nor a function's
# declaration ("State f(int);"). Designated initialisers, two or more, are
# told apart: g++ wants them in the fields' order, which a layout that
# moves the fields breaks. include() it.
#
# Known limits: a record is named by its last word, so another record of
# that name in the text counts with it; an array of records, a second
# declarator of a declaration, a container's elements ("emplace_back(a,
# b)", "std::vector<State>{{a, b}}") and a placement new are not read; one
# value that is another record of the same type by name ("State{other}")
# counts; a declaration in parentheses outside a function's body whose
# values are names alone ("State g(a, b);") reads, as C++ reads it where
# they name types, as a function's.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/preprocessed_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/class_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_braced_values.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_braced_found.cmake")

# Sets <var> to where the text in <text_var> builds the record <name> with
# braces that hold values by position, one "WHERE: EXPRESSION" each, WHERE
# the file and line that the preprocessor's line markers give
# ("src/a.cpp:12"), or the text's own line ("12") where it has none; empty
# where the text does not define the record, or the record declares a
# constructor, or nothing builds it so. Sets <var>_DESIGNATED to where it
# builds it with designated initialisers, two or more, alike.
function(handle_record_braced_builds text_var name var)
  set(${var} "" PARENT_SCOPE)
  set(${var}_DESIGNATED "" PARENT_SCOPE)
  handle_read_record(${text_var} "${name}" rec)
  if(NOT rec_FOUND OR NOT rec_ERROR STREQUAL "")
    return()
  endif()
  handle_name_without_arguments("${name}" bare)
  string(REGEX REPLACE "^.*::" "" bare "${bare}")
  foreach(kind item IN ZIP_LISTS rec_ITEM_KINDS rec_ITEM_NAMES)
    if(kind STREQUAL "function" AND item STREQUAL bare)
      return()
    endif()
  endforeach()
  handle_cpp_mask("${${text_var}}" masked plain)
  handle_cpp_tokenize(masked)
  set(keys "struct|class|union|enum|namespace|typename|friend")
  set(stops "new|return|throw|co_return|co_yield|case|else|do|const|constexpr|static|inline|thread_local|auto")
  set(found "")
  set(designated "")
  set(i 0)
  while(i LESS _hct_n)
    if(NOT _hct_t${i} STREQUAL bare)
      math(EXPR i "${i} + 1")
      continue()
    endif()
    set(at ${i})
    math(EXPR i "${i} + 1")
    # The name's first token, past its qualifiers.
    set(first ${at})
    while(first GREATER 1)
      math(EXPR q "${first} - 1")
      math(EXPR w "${first} - 2")
      if(NOT _hct_t${q} STREQUAL "::" OR NOT _hct_t${w} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        break()
      endif()
      set(first ${w})
    endwhile()
    # std::make_unique<State>(a, b) and make_shared build it in
    # parentheses.
    math(EXPR lt "${first} - 1")
    math(EXPR maker "${first} - 2")
    if(_hct_t${lt} STREQUAL "<" AND _hct_t${maker} MATCHES "^make_(unique|shared)$"
        AND _hct_t${i} STREQUAL ">")
      math(EXPR open "${i} + 1")
      if(_hct_t${open} STREQUAL "(")
        _handle_braced_by_position(${open} holds)
        if(holds)
          math(EXPR q "${maker} - 1")
          math(EXPR w "${maker} - 2")
          if(_hct_t${q} STREQUAL "::" AND _hct_t${w} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
            set(maker ${w})
          endif()
          _handle_braced_found(${maker} ${_hct_m${open}} found)
        endif()
      endif()
      continue()
    endif()
    # What comes ahead: a class-key through macro-like words is a
    # definition or an elaborated name, "->" a trailing return type.
    set(keyed FALSE)
    set(before "")
    set(b ${first})
    while(b GREATER 0)
      math(EXPR b "${b} - 1")
      set(before "${_hct_t${b}}")
      if(before MATCHES "^(${keys})$")
        set(keyed TRUE)
        break()
      elseif(NOT before MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" OR before MATCHES "^(${stops})$")
        break()
      endif()
    endwhile()
    if(before STREQUAL "." OR before STREQUAL "~")
      continue()
    endif()
    # The braces: right after the name, or after a declarator's name, with
    # "=" or without.
    set(j ${i})
    while(_hct_t${j} MATCHES "^(const|volatile)$")
      math(EXPR j "${j} + 1")
    endwhile()
    if(before STREQUAL "->")
      # A trailing return type: the body's returns of braces build it.
      while(_hct_t${j} MATCHES "^(override|final)$")
        math(EXPR j "${j} + 1")
      endwhile()
      if(_hct_t${j} STREQUAL "{" AND DEFINED _hct_m${j})
        _handle_braced_returns(${j} ${_hct_m${j}} returns)
        _handle_braced_found_returns()
      endif()
      continue()
    endif()
    set(open "")
    if(_hct_t${j} STREQUAL "(" AND NOT keyed)
      # C++20's aggregates in parentheses; "std::function<State(Config)>"
      # names a function's type.
      set(names_are_types FALSE)
      if(before STREQUAL "<")
        set(names_are_types TRUE)
      endif()
      if(DEFINED _hct_m${j} AND NOT before STREQUAL "new")
        _handle_braced_parameters(${j} ${names_are_types} params)
        if(params)
          continue()
        endif()
      endif()
      set(open ${j})
    elseif(_hct_t${j} STREQUAL "{")
      if(keyed OR before MATCHES "^(:|,|public|protected|private|virtual)$")
        # A definition's body, or a base list's, unless a constructor's
        # parameters come ahead of the ":" (a member initialiser).
        set(in_head ${keyed})
        set(b ${first})
        while(NOT keyed AND b GREATER 0)
          math(EXPR b "${b} - 1")
          if(_hct_t${b} MATCHES "^(${keys})$")
            set(in_head TRUE)
            break()
          elseif(NOT _hct_t${b} MATCHES "^([A-Za-z_][A-Za-z0-9_]*|::|:|,|<|>)$")
            break()
          endif()
        endwhile()
        if(in_head)
          continue()
        endif()
      endif()
      set(open ${j})
    elseif(_hct_t${j} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$" AND NOT _hct_t${j} MATCHES "^(final|operator)$")
      # A declarator's name, qualified where it defines a member.
      math(EXPR j "${j} + 1")
      math(EXPR n "${j} + 1")
      while(_hct_t${j} STREQUAL "::" AND _hct_t${n} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
        math(EXPR j "${j} + 2")
        math(EXPR n "${j} + 1")
      endwhile()
      if(_hct_t${j} STREQUAL "(")
        # A function that returns the record: its returns of braces alone
        # build it.
        _handle_record_function_tail(${j} ${_hct_n} tail)
        if(NOT tail_BODY STREQUAL "")
          string(REGEX REPLACE ":.*" "" body "${tail_BODY}")
          _handle_braced_returns(${body} ${tail_LAST} returns)
          _handle_braced_found_returns()
          continue()
        endif()
        # Else a variable built in parentheses, where values rather than a
        # function's parameters fill them: a declaration outside a
        # function's body reads names alone as types, as C++ does.
        math(EXPR after "${_hct_m${j}} + 1")
        if(NOT tail_FLAGS STREQUAL "" OR NOT _hct_t${after} MATCHES "^(${_hct_semi}|,)$")
          continue()
        endif()
        _handle_braced_in_code(${first} in_code)
        if(in_code)
          set(names_are_types FALSE)
        else()
          set(names_are_types TRUE)
        endif()
        _handle_braced_parameters(${j} ${names_are_types} params)
        if(params)
          continue()
        endif()
      endif()
      if(_hct_t${j} STREQUAL "=")
        math(EXPR j "${j} + 1")
      endif()
      if(_hct_t${j} MATCHES "^[({]$")
        set(open ${j})
      endif()
    endif()
    if(open STREQUAL "" OR NOT DEFINED _hct_m${open})
      continue()
    endif()
    _handle_braced_by_position(${open} holds)
    set(start ${first})
    if(before STREQUAL "new")
      set(start ${b})
    endif()
    set(close ${_hct_m${open}})
    if(holds_DESIGNATED)
      _handle_braced_found(${start} ${close} designated)
    endif()
    if(NOT holds)
      continue()
    endif()
    _handle_braced_found(${start} ${close} found)
    math(EXPR i "${close} + 1")
  endwhile()
  set(${var} "${found}" PARENT_SCOPE)
  set(${var}_DESIGNATED "${designated}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
