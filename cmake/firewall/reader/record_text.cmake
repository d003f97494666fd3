# Pieces of the text as the reader of records shows them: a member's first
# words, the error that names them with their line, and a span of the text
# squeezed. They read `masked` and `plain` (handle_cpp_mask()) in the scope
# of the function that tokenized. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/cpp_text.cmake")

# Sets <out> to the first words of the member at token <j> (up to its token
# <last>), squeezed, for the messages that name it.
function(_handle_record_words j last out)
  math(EXPR k "${j} + 3")
  if(k GREATER last)
    set(k ${last})
  endif()
  # Not the final ";" or "{": the words alone.
  if(k GREATER j AND _hct_t${k} MATCHES "^(${_hct_semi}|{|#.*)$")
    math(EXPR k "${k} - 1")
  endif()
  handle_cpp_token_begin(${j} b)
  math(EXPR n "${_hct_e${k}} - ${b}")
  string(SUBSTRING "${masked}" ${b} ${n} m)
  string(SUBSTRING "${plain}" ${b} ${n} pl)
  string(REGEX REPLACE "\n.*" "" m "${m}")
  string(LENGTH "${m}" n)
  string(SUBSTRING "${pl}" 0 ${n} pl)
  string(REGEX REPLACE "[ \t\r]+$" "" m "${m}")
  string(LENGTH "${m}" n)
  string(SUBSTRING "${pl}" 0 ${n} pl)
  handle_cpp_squeeze("${m}" "${pl}" words)
  set(${out} "${words}" PARENT_SCOPE)
endfunction()

# Sets <out>_ERROR to "LINE: <why>: 'first words'" for the member at token
# <j> that ends at token <last>, the line being that of token <at>.
function(_handle_record_fail out j last at why)
  _handle_record_words(${j} ${last} words)
  handle_cpp_token_begin(${at} offset)
  handle_cpp_line("${plain}" ${offset} line)
  set(${out}_ERROR "${line}: ${why}: '${words}'" PARENT_SCOPE)
endfunction()

# Sets <out> to the squeezed text of the offsets [<b>, <e>) (see
# handle_cpp_squeeze), trimmed.
function(_handle_record_squeezed b e out)
  math(EXPR n "${e} - ${b}")
  string(SUBSTRING "${masked}" ${b} ${n} m)
  string(SUBSTRING "${plain}" ${b} ${n} pl)
  string(REGEX MATCH "[ \t\r\n]+$" tail "${m}")
  string(LENGTH "${tail}" t)
  math(EXPR n "${n} - ${t}")
  string(SUBSTRING "${m}" 0 ${n} m)
  string(SUBSTRING "${pl}" 0 ${n} pl)
  handle_cpp_squeeze("${m}" "${pl}" s)
  set(${out} "${s}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
