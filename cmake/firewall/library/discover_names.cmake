# How the discovery of a library's classes (discover.cmake) names each
# class's record: the record that a class's own pointer names, looked up as
# the compiler looks it up, the record of its own that a class which
# inherits its pointer converts it to, and the wrapper through which a class
# that the checks cannot prove holds one. include() it.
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

# Sets `var` to how the class read as <c> holds, in a data member, a class
# that the text declares and leaves incomplete (a name of `declared_var`, or
# of a type that the class declares, or one declared in the member, and no
# name of `defined_var`) through a template of anything but the standard
# library's, or through a std::unique_ptr with more arguments than the
# record (a deleter): "SharedDataPointer<Private> (d)"; "" where it holds
# none. A class that the text never names but there (QHash<QString, int>,
# from a header of the system) is no record of the library's.
function(_handle_discover_wrapped text_var c declared_var defined_var var)
  set(nested "")
  foreach(kind names IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_NAMES)
    if(kind STREQUAL "type")
      list(APPEND nested "${names}")
    endif()
  endforeach()
  set(${var} "" PARENT_SCOPE)
  foreach(kind begin end names IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_BEGINS ${c}_ITEM_ENDS ${c}_ITEM_NAMES)
    if(NOT kind STREQUAL "data")
      continue()
    endif()
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} declaration)
    string(REGEX REPLACE "[ \t\r\n]+" " " declaration "${declaration}")
    string(REGEX MATCHALL "[A-Za-z_:][A-Za-z0-9_:]* ?< ?((const|struct|class) )*[A-Za-z_:][A-Za-z0-9_:]* ?(const ?)?[,>]"
           held "${declaration}")
    foreach(form IN LISTS held)
      string(REGEX MATCH "^([A-Za-z0-9_:]+) ?< ?((const|struct|class) )*([A-Za-z0-9_:]+) ?(const ?)?([,>])$" form "${form}")
      set(wrapper "${CMAKE_MATCH_1}")
      set(record "${CMAKE_MATCH_4}")
      set(more "${CMAKE_MATCH_6}")
      set(key "${CMAKE_MATCH_3}")
      string(REGEX REPLACE "^.*::" "" last "${record}")
      if(NOT last IN_LIST ${declared_var} AND NOT last IN_LIST nested AND NOT key MATCHES "^(struct|class)$")
        continue()
      endif()
      if(record MATCHES "^(::)?std::" OR last MATCHES "^(char|short|int|long|signed|unsigned|float|double|bool|void|wchar_t|auto)$"
         OR last IN_LIST ${defined_var} OR ${c}_TEMPLATE MATCHES "(^|,)[ ]*(class|typename)[ .]*${record}[ ]*(=|,|$)")
        continue()
      endif()
      if(wrapper MATCHES "^(::)?std::(unique_ptr|shared_ptr)$")
        if(NOT more STREQUAL ",")
          continue()
        endif()
      elseif(wrapper MATCHES "^(::)?std::")
        continue()
      endif()
      string(REPLACE "," ";" names "${names}")
      list(GET names 0 member)
      set(shown "${wrapper}<${record}>")
      if(more STREQUAL ",")
        set(shown "${wrapper}<${record}, ...>")
      endif()
      set(${var} "${shown} (${member})" PARENT_SCOPE)
      return()
    endforeach()
  endforeach()
endfunction()
