# The tokens of a masked C++ text (cpp_text.cmake's handle_cpp_mask()), read
# in one pass into the scope of the function that reads them: each token's
# text and offsets, and the partner of each bracket. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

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
