# The members of a class that a text defines outside the class's body:
# handle_read_member_definitions(), which finds each definition through the
# walk of scopes (record_scopes.cmake). include() it.
#
# Known limits: a member is found only where its qualifiers are plain names
# (not "Outer<T>::").
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_scopes.cmake")

# Reads the members of class <qualified-class> that the text in variable
# <text_var> defines at namespace scope, outside the class's body, with a
# declarator "[Q::]Class::name(" (constructors, "~Class" and operators
# included), and sets in the caller's scope, an element per definition:
#   <prefix>_NAMES        the member's name, as handle_read_record() names it
#   <prefix>_LINES        the line where the definition starts
#   <prefix>_BEGINS       the offset of the definition's first token
#   <prefix>_BODY_BEGINS, _BODY_ENDS  the offsets of the text between the
#                         braces of its body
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
  foreach(def IN LISTS _hrw_functions)
    if(NOT def MATCHES "^([0-9]+)\\|([0-9]+)\\|([^|]*)\\|(.*)$")
      continue()
    endif()
    set(first ${CMAKE_MATCH_1})
    set(brace ${CMAKE_MATCH_2})
    set(name "${CMAKE_MATCH_4}")
    _handle_record_names_match("${CMAKE_MATCH_3}" "${_hrm_class}" match)
    if(NOT match OR NOT DEFINED _hct_m${brace})
      continue()
    endif()
    handle_cpp_token_begin(${first} at)
    handle_cpp_line("${plain}" ${at} line)
    set(close ${_hct_m${brace}})
    handle_cpp_token_begin(${close} close_at)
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
endfunction()

cmake_policy(POP)
