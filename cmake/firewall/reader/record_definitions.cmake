# The members of a class that a text defines outside the class's body:
# a function's declarator read from its head (its name and the qualifiers
# ahead of it), and handle_read_member_definitions(), which finds each
# definition through the walk of scopes (record_scopes.cmake). include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_scopes.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_function_tail.cmake")

# Reads the declarator of a function whose head is the tokens [<a>, <b>):
# the name ahead of its parameters, a constructor's, "~Name", "operator=",
# "operator bool", past template headers. Sets <out>_NAME ("" where there
# is none) and <out>_QUALIFIERS (the names written ahead of it, "A::B",
# each without its template arguments, with "::" first where the head
# starts from the global namespace).
function(_handle_record_declarator a b out)
  set(${out}_NAME "" PARENT_SCOPE)
  set(${out}_QUALIFIERS "" PARENT_SCOPE)
  set(p ${a})
  set(at -1)
  while(p LESS b)
    set(t "${_hct_t${p}}")
    math(EXPR q "${p} + 1")
    if(t STREQUAL "operator")
      _handle_record_operator(${p} ${b} op)
      if(op_PARAMS LESS 0)
        return()
      endif()
      set(name "${op_NAME}")
      set(at ${p})
      break()
    elseif(t STREQUAL "(")
      _handle_record_function_name(${p} ${a} fn)
      if(NOT fn_NAME STREQUAL "")
        set(name "${fn_NAME}")
        set(at ${fn_AT})
        break()
      endif()
      if(NOT DEFINED _hct_m${p})
        return()
      endif()
      math(EXPR q "${_hct_m${p}} + 1")
    elseif(t MATCHES "^[A-Za-z_$]" AND _hct_t${q} STREQUAL "(" AND t MATCHES "^(decltype|alignas|__attribute__|__declspec|noexcept|typeof|__typeof__)$"
           AND DEFINED _hct_m${q})
      math(EXPR q "${_hct_m${q}} + 1")
    elseif(t STREQUAL "template" AND _hct_t${q} STREQUAL "<")
      _handle_record_angle(${q} ${b} e PARAMETERS)
      if(e LESS 0)
        return()
      endif()
      math(EXPR q "${e} + 1")
    elseif(t STREQUAL "<" AND p GREATER a)
      _handle_record_past_angle(${p} ${b} q)
    elseif(t STREQUAL _hct_open AND DEFINED _hct_m${p})
      math(EXPR q "${_hct_m${p}} + 1")
    endif()
    set(p ${q})
  endwhile()
  if(at LESS 0)
    return()
  endif()
  # Back from the name: "Name::", "Name<...>::".
  set(quals "")
  math(EXPR p "${at} - 1")
  while(p GREATER a AND _hct_t${p} STREQUAL "::")
    math(EXPR r "${p} - 1")
    if(_hct_t${r} STREQUAL ">")
      _handle_record_angle_back(${r} ${a} r)
      math(EXPR r "${r} - 1")
    endif()
    if(r LESS a OR NOT _hct_t${r} MATCHES "^[A-Za-z_$]")
      break()
    endif()
    list(PREPEND quals "${_hct_t${r}}")
    math(EXPR p "${r} - 1")
  endwhile()
  list(JOIN quals "::" quals)
  if(p GREATER_EQUAL a AND _hct_t${p} STREQUAL "::" AND quals)
    math(EXPR r "${p} - 1")
    if(r LESS a OR NOT _hct_t${r} MATCHES "^[A-Za-z_$>]")
      set(quals "::${quals}")
    endif()
  endif()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_QUALIFIERS "${quals}" PARENT_SCOPE)
endfunction()

# Reads the members of class <qualified-class> ("ui::Widget", "Cache",
# "Cache<int>": a class template's name is its name without arguments) that
# the text in variable <text_var> defines at namespace scope, outside the
# class's body, with a declarator "[Q::]Class::name(" or
# "Class<T>::name(" (constructors, "~Class" and operators included, and
# member templates, each template header ahead), and sets in the caller's
# scope, an element per definition:
#   <prefix>_NAMES        the member's name, as handle_read_record() names it
#   <prefix>_LINES        the line where the definition starts
#   <prefix>_BEGINS       the offset of the definition's first token (its
#                         first "template" where it has one)
#   <prefix>_BODY_BEGINS, _BODY_ENDS  the offsets of the text between the
#                         braces of its body
#   <prefix>_ENDS         the offset past the definition's last "}" (that
#                         of its last handler, for a function-try-block)
# A member defined "= default" or "= delete" outside the class has no body,
# and is not among them.
function(handle_read_member_definitions _hrm_text_var _hrm_class _hrm_prefix)
  set(p "${_hrm_prefix}")
  _handle_record_prepare(${_hrm_text_var} "${_hrm_class}" handle_read_member_definitions)
  _handle_record_walk(FUNCTIONS)
  set(names "")
  set(lines "")
  set(begins "")
  set(body_begins "")
  set(body_ends "")
  set(ends "")
  foreach(def IN LISTS _hrw_functions)
    if(NOT def MATCHES "^([0-9]+)\\|([0-9]+)\\|([^|]*)\\|(.*)$")
      continue()
    endif()
    set(first ${CMAKE_MATCH_1})
    set(brace ${CMAKE_MATCH_2})
    set(name "${CMAKE_MATCH_4}")
    _handle_record_names_match("${CMAKE_MATCH_3}" "${query_PLAIN}" match)
    if(NOT match OR NOT DEFINED _hct_m${brace})
      continue()
    endif()
    handle_cpp_token_begin(${first} at)
    handle_cpp_line("${plain}" ${at} line)
    set(close ${_hct_m${brace}})
    handle_cpp_token_begin(${close} close_at)
    _handle_record_handlers(${close} ${_hct_n} close)
    list(APPEND ends ${_hct_e${close}})
    list(APPEND names "${name}")
    list(APPEND lines ${line})
    list(APPEND begins ${at})
    list(APPEND body_begins ${_hct_e${brace}})
    list(APPEND body_ends ${close_at})
  endforeach()
  set(${p}_NAMES "${names}" PARENT_SCOPE)
  set(${p}_LINES "${lines}" PARENT_SCOPE)
  set(${p}_BEGINS "${begins}" PARENT_SCOPE)
  set(${p}_BODY_BEGINS "${body_begins}" PARENT_SCOPE)
  set(${p}_BODY_ENDS "${body_ends}" PARENT_SCOPE)
  set(${p}_ENDS "${ends}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
