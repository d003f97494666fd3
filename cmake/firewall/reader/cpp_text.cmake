# C++ text as the readers of this folder see it: a copy of a unit in which
# comments, and the insides of string and character literals, cannot be taken
# for code. The copy is "masked": of the same length as the text, comments are
# spaces (their newlines kept) and the insides of literals are \x01, so an
# offset in the masked copy is an offset in the text; and the tokens of the
# masked copy, each with its offsets. include() it.
#
# Known limits: a "//" comment that a backslash continues onto the next line
# ends, for it, at the line's end; digraphs and trigraphs are not read.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Sets <masked_out>/<plain_out> to same-length copies of <text>: comments
# become spaces (newlines kept) in both; literal insides become \x01 in
# <masked_out> only.
function(handle_cpp_mask text masked_out plain_out)
  string(ASCII 1 fill)
  # The text is read through a window, and the copies are written through
  # buffers, so that no step copies all of the text or all of the copies:
  # the cost grows with the text's length and its number of comments and
  # literals, not with their product.
  set(window 16384)
  string(LENGTH "${text}" total)
  string(SUBSTRING "${text}" 0 ${window} rest)
  string(LENGTH "${rest}" read)
  set(masked "")
  set(plain "")
  set(masked_buffer "")
  set(plain_buffer "")
  set(in_number FALSE)
  set(more FALSE)      # the next step needs the whole rest of the text
  # Jumps from one possible comment/literal start to the next.
  while(TRUE)
    string(LENGTH "${rest}" left)
    if(read LESS total AND (more OR left LESS 4096))
      if(more)
        string(SUBSTRING "${text}" ${read} -1 piece)
      else()
        string(SUBSTRING "${text}" ${read} ${window} piece)
      endif()
      string(APPEND rest "${piece}")
      string(LENGTH "${piece}" n)
      math(EXPR read "${read} + ${n}")
      string(LENGTH "${rest}" left)
      set(more FALSE)
    endif()
    if(left EQUAL 0)
      break()
    endif()
    # A step whose match reaches the end of the window, while the text goes
    # on, is taken again with all of the text.
    set(ragged FALSE)
    if(read LESS total)
      set(ragged TRUE)
    endif()
    set(chunk "")
    if(rest MATCHES "^[^\"'/]+")
      set(chunk "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${chunk}" n)
    if(ragged AND n EQUAL left)
      set(more TRUE)
      continue()
    endif()
    string(SUBSTRING "${rest}" 0 2 head)
    if(head STREQUAL "" AND NOT chunk STREQUAL "")
      string(APPEND masked_buffer "${chunk}")
      string(APPEND plain_buffer "${chunk}")
      break()
    endif()
    string(SUBSTRING "${rest}" ${n} 2 head)
    string(SUBSTRING "${rest}" ${n} -1 after)
    set(was_number ${in_number})
    set(number FALSE)
    set(tok "")
    set(literal FALSE)
    if(head STREQUAL "//")
      string(REGEX MATCH "^//[^\n]*" tok "${after}")
    elseif(head STREQUAL "/*")
      string(FIND "${after}" "*/" e)
      if(e LESS 0)
        set(tok "${after}")
      else()
        math(EXPR e "${e} + 2")
        string(SUBSTRING "${after}" 0 ${e} tok)
      endif()
    elseif(head MATCHES "^\"")
      set(literal TRUE)
      # A raw string R"delim(...)delim" may hold quotes and newlines.
      if(chunk MATCHES "(^|[^A-Za-z0-9_])(u8|u|U|L)?R$"
         AND after MATCHES "^\"([^ ()\\\\\t\r\n]*)\\(")
        string(FIND "${after}" ")${CMAKE_MATCH_1}\"" e)
        if(e GREATER_EQUAL 0)
          string(LENGTH ")${CMAKE_MATCH_1}\"" cl)
          math(EXPR e "${e} + ${cl}")
          string(SUBSTRING "${after}" 0 ${e} tok)
        endif()
      else()
        string(REGEX MATCH "^\"([^\"\\\\\n]|\\\\.)*\"" tok "${after}")
      endif()
    elseif(head MATCHES "^'")
      # In 1'000 the quote is a digit separator, not a literal.
      if(chunk MATCHES "(^|[^A-Za-z0-9_.])[0-9][A-Za-z0-9_.]*$"
         OR (was_number AND chunk MATCHES "^[A-Za-z0-9_.]+$"))
        set(number TRUE)
      else()
        set(literal TRUE)
        string(REGEX MATCH "^'([^'\\\\\n]|\\\\.)*'" tok "${after}")
      endif()
    endif()
    string(LENGTH "${tok}" t)
    string(LENGTH "${after}" a)
    if(ragged AND (t EQUAL a OR (tok STREQUAL "" AND NOT number AND NOT head MATCHES "^/[^/*]")))
      set(more TRUE)
      continue()
    endif()
    set(in_number ${number})
    string(APPEND masked_buffer "${chunk}")
    string(APPEND plain_buffer "${chunk}")
    if(tok STREQUAL "")
      # Division, digit separator or an unterminated quote: plain code.
      string(SUBSTRING "${after}" 0 1 tok)
      string(APPEND masked_buffer "${tok}")
      string(APPEND plain_buffer "${tok}")
    elseif(literal)
      math(EXPR t "${t} - 2")
      string(SUBSTRING "${tok}" 0 1 quote)
      string(REPEAT "${fill}" ${t} inside)
      string(APPEND masked_buffer "${quote}${inside}${quote}")
      string(APPEND plain_buffer "${tok}")
    else()
      string(REGEX REPLACE "[^\n]" " " blank "${tok}")
      string(APPEND masked_buffer "${blank}")
      string(APPEND plain_buffer "${blank}")
    endif()
    string(LENGTH "${tok}" t)
    string(SUBSTRING "${after}" ${t} -1 rest)
    string(LENGTH "${plain_buffer}" t)
    if(t GREATER window)
      string(APPEND masked "${masked_buffer}")
      string(APPEND plain "${plain_buffer}")
      set(masked_buffer "")
      set(plain_buffer "")
    endif()
  endwhile()
  set(${masked_out} "${masked}${masked_buffer}" PARENT_SCOPE)
  set(${plain_out} "${plain}${plain_buffer}" PARENT_SCOPE)
endfunction()

# Sets <out> to the 1-based line of byte offset <pos> in <text>.
function(handle_cpp_line text pos out)
  string(SUBSTRING "${text}" 0 ${pos} before)
  string(REGEX REPLACE "[^\n]" "" newlines "${before}")
  string(LENGTH "${newlines}" n)
  math(EXPR n "${n} + 1")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# Sets <out> to <p> with each whitespace run outside literals (as seen in its
# masked twin <m>) collapsed to one space; <m> must not start or end blank.
function(handle_cpp_squeeze m p out)
  set(result "")
  while(NOT m STREQUAL "")
    set(word "")
    if(m MATCHES "^[^ \t\r\n]+")
      set(word "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${word}" n)
    string(SUBSTRING "${p}" 0 ${n} piece)
    string(APPEND result "${piece}")
    string(SUBSTRING "${m}" ${n} -1 m)
    string(SUBSTRING "${p}" ${n} -1 p)
    set(gap "")
    if(m MATCHES "^[ \t\r\n]+")
      set(gap "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${gap}" n)
    if(n GREATER 0)
      string(APPEND result " ")
      string(SUBSTRING "${m}" ${n} -1 m)
      string(SUBSTRING "${p}" ${n} -1 p)
    endif()
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Replaces, in variable <var>, ";", "[", "]" and "\" by the one-character
# placeholders _hct_semi, _hct_open, _hct_close and _hct_bs, which it sets,
# so that a list of pieces of the text stays safe.
macro(_handle_cpp_placeholders _hcp_var)
  string(ASCII 1 _hct_fill)
  string(ASCII 2 _hct_semi)
  string(ASCII 3 _hct_open)
  string(ASCII 4 _hct_close)
  string(ASCII 5 _hct_bs)
  string(REPLACE "\\" "${_hct_bs}" ${_hcp_var} "${${_hcp_var}}")
  string(REPLACE ";" "${_hct_semi}" ${_hcp_var} "${${_hcp_var}}")
  string(REPLACE "[" "${_hct_open}" ${_hcp_var} "${${_hcp_var}}")
  string(REPLACE "]" "${_hct_close}" ${_hcp_var} "${${_hcp_var}}")
  # A preprocessor line, with its continuations, up to its last non-blank.
  set(_hct_directive "#(([^\n${_hct_bs}]|${_hct_bs}.)*([^ \t\r\n${_hct_bs}]|${_hct_bs}.))?")
endmacro()

# Tokenizes the masked text in variable <_hct_var> (handle_cpp_mask()'s first
# copy, or a piece of it) into the calling function's scope, in one
# regular-expression pass, so that its cost grows with the number of tokens
# and a token is reached by its index without walking a list. Sets _hct_n,
# the number of tokens, and for token I: _hct_tI, its text, with ";", "[",
# "]" and "\" as their placeholders (_handle_cpp_placeholders); _hct_eI,
# the offset past its last character (its first is
# handle_cpp_token_begin()'s); and, for a bracket "(" "[" "{" or its closer,
# _hct_mI, its partner's index, unset where it has none, and _hct_pI for a
# "{" inside "(" or "["; and _hct_structure, the indices of the tokens "{",
# "}" and ";". A preprocessor line
# (with its continuations) is one token, starting with "#"; a literal is one
# token, its quotes around \x01s; "::", "->", "..." and the other operators
# of two or three characters that could be taken for their halves are one
# token each, but ">>" is two, so that it can close two template argument
# lists.
macro(handle_cpp_tokenize _hct_var)
  set(_hct_copy "${${_hct_var}}")
  _handle_cpp_placeholders(_hct_copy)
  string(ASCII 11 _hct_vt)
  string(ASCII 12 _hct_ff)
  string(REPLACE "${_hct_vt}" " " _hct_copy "${_hct_copy}")
  string(REPLACE "${_hct_ff}" " " _hct_copy "${_hct_copy}")
  set(_hct_brackets "{" "(" "${_hct_open}" "}" ")" "${_hct_close}" "${_hct_semi}")
  # Each match is the blanks ahead of a token and the token, so that the
  # matches laid end to end are the text up to its trailing blanks, and
  # every token is one that STRIP leaves whole.
  string(REGEX MATCHALL
    "[ \t\r\n]*(${_hct_directive}|[A-Za-z_$][A-Za-z0-9_$]*|\\.?[0-9]([eEpP][-+]|[A-Za-z0-9_.'])*|[\"'][${_hct_fill}]*[\"']|::|->\\*?|\\.\\.\\.|\\.\\*|<<=?|<=>?|>=|[-+*/%^&|!=]=|&&|\\|\\||\\+\\+|--|[^ \t\r\n])"
    _hct_list "${_hct_copy}")
  set(_hct_copy "")
  set(_hct_n 0)
  set(_hct_at 0)
  set(_hct_marks "")
  foreach(_hct_tok IN LISTS _hct_list)
    string(LENGTH "${_hct_tok}" _hct_len)
    string(STRIP "${_hct_tok}" _hct_t${_hct_n})
    math(EXPR _hct_at "${_hct_at} + ${_hct_len}")
    set(_hct_e${_hct_n} ${_hct_at})
    if(_hct_t${_hct_n} IN_LIST _hct_brackets)
      list(APPEND _hct_marks ${_hct_n})
    endif()
    math(EXPR _hct_n "${_hct_n} + 1")
  endforeach()
  _handle_cpp_match(_hct)
  set(_hct_list "")
endmacro()

# For handle_cpp_tokenize(): pairs the brackets among the tokens <P>_t<I>
# whose indices are listed in <P>_marks (";" among them), setting <P>_m<I> for both of a pair, and
# <P>_p<I> for a "{" inside "(" or "["; sets <P>_structure to those of the
# marks that are "{", "}" or ";". A "}" closes its "{" past any "(" or "["
# left open inside it; any other closer that does not close the last opener
# has no partner.
macro(_handle_cpp_match _hcm_p)
  set(_hcm_stack "")
  set(_hcm_braces 0)    # "{" on the stack
  set(${_hcm_p}_structure "")
  foreach(_hcm_i IN LISTS ${_hcm_p}_marks)
    set(_hcm_s "${${_hcm_p}_t${_hcm_i}}")
    if(_hcm_s STREQUAL "{")
      if(NOT _hcm_stack STREQUAL "")
        list(GET _hcm_stack -1 _hcm_top)
        if(NOT ${_hcm_p}_t${_hcm_top} STREQUAL "{")
          set(${_hcm_p}_p${_hcm_i} TRUE)
        endif()
      endif()
      list(APPEND _hcm_stack ${_hcm_i})
      list(APPEND ${_hcm_p}_structure ${_hcm_i})
      math(EXPR _hcm_braces "${_hcm_braces} + 1")
    elseif(_hcm_s STREQUAL "(" OR _hcm_s STREQUAL _hct_open)
      list(APPEND _hcm_stack ${_hcm_i})
    elseif(_hcm_s STREQUAL _hct_semi)
      list(APPEND ${_hcm_p}_structure ${_hcm_i})
    else()
      if(_hcm_s STREQUAL "}")
        list(APPEND ${_hcm_p}_structure ${_hcm_i})
        set(_hcm_want "{")
      elseif(_hcm_s STREQUAL ")")
        set(_hcm_want "(")
      else()
        set(_hcm_want "${_hct_open}")
      endif()
      while(NOT _hcm_stack STREQUAL "")
        list(GET _hcm_stack -1 _hcm_top)
        if(${_hcm_p}_t${_hcm_top} STREQUAL _hcm_want)
          list(POP_BACK _hcm_stack)
          set(${_hcm_p}_m${_hcm_top} ${_hcm_i})
          set(${_hcm_p}_m${_hcm_i} ${_hcm_top})
          if(_hcm_s STREQUAL "}")
            math(EXPR _hcm_braces "${_hcm_braces} - 1")
          endif()
          break()
        elseif(_hcm_s STREQUAL "}" AND _hcm_braces GREATER 0)
          list(POP_BACK _hcm_stack)
        else()
          break()
        endif()
      endwhile()
    endif()
  endforeach()
  set(${_hcm_p}_marks "")
endmacro()

# Sets <out> to the offset of the first character of token <i> of
# handle_cpp_tokenize(), in the scope that tokenized.
macro(handle_cpp_token_begin _hct_i _hct_out)
  string(LENGTH "${_hct_t${_hct_i}}" ${_hct_out})
  math(EXPR ${_hct_out} "${_hct_e${_hct_i}} - ${${_hct_out}}")
endmacro()

cmake_policy(POP)
