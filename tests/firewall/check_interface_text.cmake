# Fails if the interface header reveals a field that the implementation unit
# gives Body: code that reaches a member of that name (`.value`, `->value`,
# `::value`), or a record that declares one (`int value;`), such as a copy of
# Body's layout under another name. A parameter or any other name that only
# sounds like a field reveals nothing. (That the header names Body and does not
# define it, the compile probe firewall.probe.interface_alone shows.)
# usage: cmake -DINTERFACE=Handle.h -DIMPLEMENTATION=Handle.cpp -P check_interface_text.cmake
foreach(var INTERFACE IMPLEMENTATION)
  if(NOT EXISTS "${${var}}")
    message(FATAL_ERROR "${var} '${${var}}' does not exist")
  endif()
endforeach()

# Comments say what things mean; only code can reveal the record.
function(strip_comments text out)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " text "${text}")
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${IMPLEMENTATION}" implementation)
strip_comments("${implementation}" implementation)
string(REGEX MATCH "struct[ \t\r\n]+Body[ \t\r\n]*{[^}]*}" definition "${implementation}")
if(NOT definition)
  message(FATAL_ERROR "no definition of struct Body found in ${IMPLEMENTATION}")
endif()
# A ';' would split CMake lists, so each declarator's end is marked with '@'.
string(REPLACE ";" "@" definition "${definition}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*(\\[[^]]*\\][ \t\r\n]*)?@" declarators "${definition}")
set(fields "")
foreach(declarator IN LISTS declarators)
  string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" field "${declarator}")
  list(APPEND fields "${field}")
endforeach()
if(NOT fields)
  message(FATAL_ERROR "found no fields in the definition of Body: ${definition}")
endif()
message(STATUS "fields of Body: ${fields}")

file(READ "${INTERFACE}" interface)
strip_comments("${interface}" interface)
set(failures "")
foreach(field IN LISTS fields)
  string(REGEX MATCH "(\\.|->|::)[ \t\r\n]*${field}([^A-Za-z0-9_]|$)" access "${interface}")
  if(access)
    string(APPEND failures "\n  it reaches Body's field '${field}': ${access}")
  endif()
  # A member declaration: the name, not reached through a member access,
  # perhaps an array bound, then the end of the declaration, a bit-field's
  # width or an initializer.
  string(REGEX MATCH "(^|[^A-Za-z0-9_.>:])${field}[ \t\r\n]*(\\[[^]]*\\][ \t\r\n]*)?(;|{|:[^:]|=[^;,()]*;)"
         declaration "${interface}")
  if(declaration)
    string(APPEND failures "\n  it declares a member named like Body's field '${field}': ${declaration}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${INTERFACE} reveals the record:${failures}")
endif()
message(STATUS "${INTERFACE} reveals none of Body's fields")
