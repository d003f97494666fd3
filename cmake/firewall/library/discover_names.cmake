# How the discovery of a library's classes (discover.cmake) names each
# class's record: the record that a class's own pointer names, looked up as
# the compiler looks it up, and the record of its own that a class which
# inherits its pointer converts it to. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/class_names.cmake")

# Sets `var` to the name of the class that a cast in the code of the
# class read as <c> converts the pointer <pointer> to, where the text leaves
# that class incomplete (a name of `defined_var` is not) and it is not
# `pointee`: the record of a private-class hierarchy's d_func(); "" where
# there is none.
function(_handle_discover_converted text_var c pointer pointee defined_var var)
  set(${var} "" PARENT_SCOPE)
  string(REGEX REPLACE "^.*::" "" pointee_last "${pointee}")
  foreach(begin end flags IN ZIP_LISTS ${c}_ITEM_BEGINS ${c}_ITEM_ENDS ${c}_ITEM_FLAGS)
    if(NOT flags MATCHES "(^|,)inline_body(,|$)")
      continue()
    endif()
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} code)
    string(REGEX MATCHALL "_cast[ \t\r\n]*<[ \t\r\n]*(const[ \t\r\n]+)?[A-Za-z_][A-Za-z0-9_:]*[ \t\r\n]*\\*[^(]*\\([^;]*${pointer}"
           casts "${code}")
    foreach(cast IN LISTS casts)
      string(REGEX REPLACE "^_cast[ \t\r\n]*<[ \t\r\n]*(const[ \t\r\n]+)?([A-Za-z_][A-Za-z0-9_:]*).*$" "\\2" type "${cast}")
      string(REGEX REPLACE "^.*::" "" last "${type}")
      if(NOT last STREQUAL pointee_last AND NOT last IN_LIST ${defined_var})
        set(${var} "${type}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
endfunction()

# Sets `var` to the record of the class read as <c>, whose name is `class`,
# as a client names it: `pointee` nested in the class where the class
# declares a type of that name, else in the innermost scope around the class
# that declares it (a `class KFooPrivate;` ahead of the class's namespace is
# the global one), else in the class's scope, where `unique_ptr<class
# KFooPrivate>` declares it. A qualified `pointee` (detail::State) is looked
# up from the class itself outwards, as it is written, and `::`-rooted one
# is global. The declarations are the caller's index_<name> and
# declared_<name>.
function(_handle_discover_record_name c class pointee var)
  if(pointee MATCHES "^::")
    string(SUBSTRING "${pointee}" 2 -1 pointee)
    set(${var} "${pointee}" PARENT_SCOPE)
    return()
  elseif(pointee MATCHES "::")
    string(REGEX REPLACE "::.*$" "" first "${pointee}")
    set(at "${class}")
    while(NOT at STREQUAL "")
      # The record itself, or the class that nests it (Widget::Impl).
      if(DEFINED index_${at}::${pointee} OR DEFINED declared_${at}::${pointee} OR DEFINED index_${at}::${first})
        set(${var} "${at}::${pointee}" PARENT_SCOPE)
        return()
      endif()
      handle_name_scope("${at}" at)
    endwhile()
    set(${var} "${pointee}" PARENT_SCOPE)
    return()
  endif()
  foreach(kind names IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_NAMES)
    if(kind STREQUAL "type" AND names STREQUAL pointee)
      set(${var} "${class}::${pointee}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  handle_name_scope("${class}" scope)
  set(at "${scope}")
  while(NOT at STREQUAL "")
    if(DEFINED index_${at}::${pointee} OR DEFINED declared_${at}::${pointee})
      set(${var} "${at}::${pointee}" PARENT_SCOPE)
      return()
    endif()
    handle_name_scope("${at}" at)
  endwhile()
  if(scope AND NOT DEFINED index_${pointee} AND NOT DEFINED declared_${pointee})
    set(${var} "${scope}::${pointee}" PARENT_SCOPE)
  else()
    set(${var} "${pointee}" PARENT_SCOPE)
  endif()
endfunction()
