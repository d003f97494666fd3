# The marks of a library's headers as check_exports.cmake holds them, in the
# lists all_scopes, all_names, all_owners, all_where and all_expect (an
# element a mark, as handle_export_marks() sets them) and all_classes: their
# index by name, the marks that the checked class's header must see
# exported, and those that allow a symbol. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/export_names.cmake")

# Sets marks_ID, for each name of a mark (ID as MAKE_C_IDENTIFIER makes it),
# to the indices of the marks of that name, and `expected_var` to those that
# the checked class `checked`'s header `header`, whose marks are the first
# `first_count`, must see exported: its marks of the class, and of the
# functions that it declares beside it.
macro(handle_export_index_marks first_count checked header expected_var)
  set(${expected_var} "")
  list(LENGTH all_names _ei_count)
  math(EXPR _ei_last "${_ei_count} - 1")
  foreach(_ei_j RANGE 0 ${_ei_last})
    if(_ei_count EQUAL 0)
      break()
    endif()
    list(GET all_names ${_ei_j} _ei_name)
    string(MAKE_C_IDENTIFIER "${_ei_name}" _ei_id)
    list(APPEND marks_${_ei_id} ${_ei_j})
    list(GET all_owners ${_ei_j} _ei_owner)
    list(GET all_where ${_ei_j} _ei_where)
    list(GET all_expect ${_ei_j} _ei_expect)
    handle_export_in_class("${_ei_owner}" "${checked}" _ei_own)
    string(REGEX REPLACE ":[0-9]+$" "" _ei_file "${_ei_where}")
    if(_ei_j LESS ${first_count} AND ((_ei_own AND _ei_expect MATCHES "^(must|defined)$")
       OR (_ei_expect STREQUAL "free" AND _ei_file STREQUAL "${header}")))
      list(APPEND ${expected_var} ${_ei_j})
    endif()
  endforeach()
endmacro()

# Sets `var` to the indices of the marks that allow the symbol `scope`
# `name` (handle_export_name()'s), its overloads' too: a member's mark, where
# `scope` is its class's, or a mark at namespace scope, of a function
# outside the headers' classes.
function(handle_export_mark_of scope name var)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(in_class FALSE)
  foreach(class IN LISTS all_classes)
    if(scope STREQUAL class OR scope MATCHES "::${class}$")
      set(in_class TRUE)
    endif()
  endforeach()
  set(found "")
  foreach(j IN LISTS marks_${id})
    list(GET all_scopes ${j} mark_scope)
    list(GET all_names ${j} mark_name)
    if(NOT mark_name STREQUAL name)
      continue()
    elseif((mark_scope STREQUAL "-" AND NOT in_class) OR scope STREQUAL mark_scope OR scope MATCHES "::${mark_scope}$")
      list(APPEND found ${j})
    endif()
  endforeach()
  set(${var} "${found}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
