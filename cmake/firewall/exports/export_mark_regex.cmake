# The export macro's expansion as a regular expression, by which the
# headers' marks are found. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")

# Sets `var` to a regular expression that matches the expansion `text` (as
# MARK_FILE holds it) as tokens, whatever the spaces between them, or stops
# where it expands to nothing.
function(handle_export_mark_regex text var)
  # Token by token off the text's front, never through a list: the
  # brackets of an attribute's tokens ([[gnu::visibility("default")]])
  # would group a list's elements into one.
  set(token "^[ \t\r\n]*([A-Za-z_][A-Za-z0-9_]*|\"([^\"\\\\]|\\\\.)*\"|[0-9]+|[^ \t\r\n])")
  set(regex "")
  set(between "")
  while(text MATCHES "${token}")
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
    handle_regex_escape(escaped "${CMAKE_MATCH_1}")
    string(APPEND regex "${between}${escaped}")
    set(between "[ \t\r\n]*")
  endwhile()
  if(regex STREQUAL "")
    message(FATAL_ERROR "the export macro expands to nothing for a client: no mark can be read")
  endif()
  set(${var} "${regex}" PARENT_SCOPE)
endfunction()
