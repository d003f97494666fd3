# What code does with a class's pointer to its record, read from its text:
# the uses that reach the record's bytes, which compile with the record
# incomplete and whose meaning its layout sets. Converting the pointer to a
# pointer to a class that the text leaves incomplete (the record's own type,
# or a record that derives from it, as a private-class hierarchy's d_func()
# does) reads nothing; a member access through it, a cast to any other type,
# or arithmetic on it reaches bytes. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Sets <var> TRUE where the cast's target type <type> ("const DerivedPrivate *",
# "Widget::Impl&") points to a class that the text in <text_var> names but
# does not define; FALSE for any other type: a fundamental one, one that it
# defines, void.
function(handle_cast_keeps_incomplete text_var type var)
  string(REGEX REPLACE "[*&]" " " name "${type}")
  string(REGEX REPLACE "(^| )(const|volatile|struct|class)( |$)" " " name "${name}")
  string(REGEX REPLACE "(^| )(const|volatile|struct|class)( |$)" " " name "${name}")
  string(STRIP "${name}" name)
  string(REGEX REPLACE "^::" "" name "${name}")
  set(${var} FALSE PARENT_SCOPE)
  if(NOT type MATCHES "[*&]" OR NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    return()
  endif()
  if(name MATCHES "^(void|bool|char|wchar_t|char8_t|char16_t|char32_t|short|int|long|signed|unsigned|float|double|std::byte|(std::)?u?int[0-9]+_t|(std::)?u?intptr_t|(std::)?size_t)$")
    return()
  endif()
  # A standard class is never a record, whether the text, which leaves the
  # system's headers out, defines it or not.
  if(name MATCHES "^std::")
    return()
  endif()
  handle_read_record(${text_var} "${name}" defined)
  if(NOT defined_FOUND)
    set(${var} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Appends to <failures_var> a line for each use in the code <code> (masked,
# handle_cpp_mask(); escaped, handle_list_encode()) of the pointer member
# <pointer> that reaches the record <record> through it: "they reach ..."
# for a member access or a dereference, "they cast ..." for a cast to a type
# that is not a pointer to a class that the text in <text_var> leaves
# incomplete, "they do arithmetic on ..." for arithmetic. <shown> names the
# pointer in the messages (Widget::impl, Node::d_ptr).
function(handle_pointer_uses text_var code pointer shown record failures_var)
  set(failures "${${failures_var}}")
  set(ws "[ \t\r\n]*")
  set(id "[A-Za-z0-9_]")
  set(name "(^|[^A-Za-z0-9_.>])(this${ws}->${ws})?${pointer}${ws}")
  set(got "(\\.${ws}get${ws}\\(${ws}\\)${ws})?")
  foreach(form "${name}->" "${name}\\.${ws}get${ws}\\(${ws}\\)${ws}->" "${name}\\.${ws}operator"
               "\\*${ws}(this${ws}->${ws}|${id}+${ws}\\.${ws})?${pointer}([^A-Za-z0-9_]|$)")
    string(REGEX MATCHALL "${form}" reached "${code}")
    foreach(match IN LISTS reached)
      handle_list_decode(match "${match}")
      string(STRIP "${match}" match)
      string(APPEND failures "\n  they reach ${record} through ${shown}: ${match}")
    endforeach()
  endforeach()
  # Arithmetic: an offset added or taken, an index.
  set(cast_of "[a-z_]+_cast${ws}<[^>]*>${ws}\\(${ws}(this${ws}->${ws})?${pointer}${ws}${got}\\)${ws}")
  foreach(form "${name}${got}(\\+|-[^>]|@o)" "(\\+\\+|--)${ws}${pointer}([^A-Za-z0-9_]|$)" "${cast_of}(\\+|-[^>])")
    string(REGEX MATCHALL "${form}" sums "${code}")
    foreach(match IN LISTS sums)
      handle_list_decode(match "${match}")
      string(STRIP "${match}" match)
      string(APPEND failures "\n  they do arithmetic on ${shown}, which reaches ${record}'s bytes: ${match}")
    endforeach()
  endforeach()
  # A named cast, or a C-style cast, of an operand that names the pointer.
  set(operand "\\((|[^@)]*[^A-Za-z0-9_@)])${pointer}([^A-Za-z0-9_]|$)")
  set(named_cast "(reinterpret_cast|static_cast|const_cast|dynamic_cast)${ws}<([^>]*)>${ws}${operand}")
  set(c_cast "\\(${ws}([A-Za-z_:][A-Za-z0-9_:<>, ]*[*&]+)${ws}\\)${ws}\\(?${ws}(this${ws}->${ws})?${pointer}([^A-Za-z0-9_]|$)")
  foreach(form cast_named cast_c)
    if(form STREQUAL "cast_named")
      set(pattern "${named_cast}")
    else()
      set(pattern "${c_cast}")
    endif()
    string(REGEX MATCHALL "${pattern}" casts "${code}")
    foreach(match IN LISTS casts)
      handle_list_decode(match "${match}")
      string(REGEX MATCH "${pattern}" parts "${match}")
      set(type "${CMAKE_MATCH_1}")
      if(form STREQUAL "cast_named")
        set(type "${CMAKE_MATCH_2}")
      endif()
      handle_cast_keeps_incomplete(${text_var} "${type}" harmless)
      if(NOT harmless)
        string(STRIP "${match}" match)
        string(APPEND failures "\n  they cast ${shown} to ${type}, which reaches ${record}'s bytes: ${match}")
      endif()
    endforeach()
  endforeach()
  set(${failures_var} "${failures}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
