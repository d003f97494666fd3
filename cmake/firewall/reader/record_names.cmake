# The names that the reader of records reads from the tokens of a text
# (cpp_tokens.cmake), in the scope of the function that tokenized: a
# qualified name past its template arguments, the "<" that opens them, an
# operator's name and a function's name ahead of its parameters.
# include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Sets <out> TRUE when token <t> is a word (identifier or keyword).
macro(_handle_record_is_word t out)
  if("${t}" MATCHES "^[A-Za-z_$]")
    set(${out} TRUE)
  else()
    set(${out} FALSE)
  endif()
endmacro()

# Sets <out> to the index of the ">" that closes the "<" at token <lt>, or
# to -1 where that "<" reads as a comparison: nothing closes it before
# token <stop>, the end of the statement, an "=" or a closer of an outer
# bracket. Brackets inside are skipped whole. With PARAMETERS, the "<" opens
# a template parameter list ("template <"), which holds "=" (its default
# arguments) and in which every "<" opens a list.
function(_handle_record_angle lt stop out)
  set(params FALSE)
  if(ARGV3 STREQUAL "PARAMETERS")
    set(params TRUE)
  endif()
  set(depth 1)
  math(EXPR q "${lt} + 1")
  while(q LESS stop)
    set(t "${_hct_t${q}}")
    if(t STREQUAL ">")
      math(EXPR depth "${depth} - 1")
      if(depth EQUAL 0)
        set(${out} ${q} PARENT_SCOPE)
        return()
      endif()
    elseif(t STREQUAL "<")
      math(EXPR b "${q} - 1")
      if(params OR _hct_t${b} MATCHES "^[A-Za-z_$]")
        math(EXPR depth "${depth} + 1")
      endif()
    elseif(t STREQUAL "(" OR t STREQUAL _hct_open OR (t STREQUAL "{" AND NOT params))
      if(NOT DEFINED _hct_m${q} OR _hct_m${q} GREATER_EQUAL stop)
        break()
      endif()
      set(q ${_hct_m${q}})
    elseif(t MATCHES "^(${_hct_semi}|{|}|\\)|${_hct_close}|#.*)$"
           OR (NOT params AND t MATCHES "^(=|&&|\\|\\|)$"))
      break()
    endif()
    math(EXPR q "${q} + 1")
  endwhile()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Sets <out> to the index of the "<" that the ">" at token <gt> closes,
# counting back, brackets skipped whole, no token before <first> counted;
# -1 where there is none.
function(_handle_record_angle_back gt first out)
  set(depth 1)
  math(EXPR q "${gt} - 1")
  while(q GREATER_EQUAL first)
    set(t "${_hct_t${q}}")
    if(t STREQUAL "<")
      math(EXPR depth "${depth} - 1")
      if(depth EQUAL 0)
        set(${out} ${q} PARENT_SCOPE)
        return()
      endif()
    elseif(t STREQUAL ">")
      math(EXPR depth "${depth} + 1")
    elseif(t MATCHES "^(\\)|${_hct_close})$" AND DEFINED _hct_m${q})
      set(q ${_hct_m${q}})
    elseif(t MATCHES "^(${_hct_semi}|{|}|#.*)$")
      break()
    endif()
    math(EXPR q "${q} - 1")
  endwhile()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Reads a name written from token <p> on: an identifier, each "<...>" after
# one skipped, then "::" and an identifier again. Sets <out>_NAME ("A::B"),
# <out>_END (the index past it), <out>_ABS (it starts with "::") and
# <out>_ARGS ("LT:GT", the indices of the "<" and ">" around the template
# arguments of its last component, "" where it has none).
function(_handle_record_name p stop out)
  set(abs FALSE)
  if(_hct_t${p} STREQUAL "::")
    set(abs TRUE)
    math(EXPR p "${p} + 1")
  endif()
  set(name "${_hct_t${p}}")
  set(args "")
  math(EXPR p "${p} + 1")
  while(p LESS stop)
    if(_hct_t${p} STREQUAL "<")
      _handle_record_angle(${p} ${stop} e)
      if(e LESS 0)
        break()
      endif()
      set(args "${p}:${e}")
      math(EXPR p "${e} + 1")
    else()
      math(EXPR q "${p} + 1")
      if(_hct_t${p} STREQUAL "::" AND q LESS stop AND _hct_t${q} MATCHES "^[A-Za-z_$]")
        string(APPEND name "::${_hct_t${q}}")
        set(args "")
        math(EXPR p "${q} + 1")
      else()
        break()
      endif()
    endif()
  endwhile()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_END ${p} PARENT_SCOPE)
  set(${out}_ABS ${abs} PARENT_SCOPE)
  set(${out}_ARGS "${args}" PARENT_SCOPE)
endfunction()

# Sets <out> to the index past the template arguments that the "<" at token
# <p> opens, where a name or a ">" comes ahead of it and a ">" closes it
# before token <stop> (_handle_record_angle); else to the index past <p>.
function(_handle_record_past_angle p stop out)
  math(EXPR b "${p} - 1")
  math(EXPR q "${p} + 1")
  if(_hct_t${b} MATCHES "^[A-Za-z_$>]")
    _handle_record_angle(${p} ${stop} e)
    if(e GREATER 0)
      math(EXPR q "${e} + 1")
    endif()
  endif()
  set(${out} ${q} PARENT_SCOPE)
endfunction()

# Reads the name of the operator whose keyword is token <p>: "operator=",
# "operator()", "operator[]", "operator new[]", "operator bool", "operator
# const char*". Sets <out>_NAME and <out>_PARAMS, the index of the "(" of
# its parameters (-1 where there is none before <stop>).
function(_handle_record_operator p stop out)
  set(${out}_PARAMS -1 PARENT_SCOPE)
  math(EXPR q "${p} + 1")
  set(name "operator")
  set(prev_word TRUE)
  if(_hct_t${q} STREQUAL "(")
    math(EXPR r "${q} + 1")
    if(NOT _hct_t${r} STREQUAL ")")
      return()
    endif()
    string(APPEND name "()")
    math(EXPR q "${r} + 1")
  endif()
  while(q LESS stop)
    set(t "${_hct_t${q}}")
    if(t STREQUAL "(")
      set(${out}_NAME "${name}" PARENT_SCOPE)
      set(${out}_PARAMS ${q} PARENT_SCOPE)
      return()
    endif()
    if(t STREQUAL _hct_open)
      set(t "[")
    elseif(t STREQUAL _hct_close)
      set(t "]")
    elseif(t MATCHES "^#" OR t STREQUAL _hct_semi OR t STREQUAL "{")
      return()
    endif()
    _handle_record_is_word("${t}" word)
    if(word AND prev_word)
      string(APPEND name " ")
    endif()
    string(APPEND name "${t}")
    set(prev_word ${word})
    math(EXPR q "${q} + 1")
  endwhile()
endfunction()

# Sets <out>_NAME to the name of the function whose parameters the "(" at
# token <p> opens, a name ahead of it ("~Name" for a destructor), no token
# before <first> counted, and <out>_AT to the index of its first token; both
# empty where no name comes ahead.
function(_handle_record_function_name p first out)
  set(${out}_NAME "" PARENT_SCOPE)
  set(${out}_AT "" PARENT_SCOPE)
  math(EXPR r "${p} - 1")
  if(r LESS first OR NOT _hct_t${r} MATCHES "^[A-Za-z_$]")
    return()
  endif()
  set(name "${_hct_t${r}}")
  math(EXPR s "${r} - 1")
  if(s GREATER_EQUAL first AND _hct_t${s} STREQUAL "~")
    set(name "~${name}")
    set(r ${s})
  endif()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_AT ${r} PARENT_SCOPE)
endfunction()


cmake_policy(POP)
