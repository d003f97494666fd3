# Writes copies of the real Handle interface and implementation unit with one
# change that breaks binary compatibility, for the ABI check to catch:
#   member       Handle gains a data member, so every Handle grows
#   parameter    change() takes a long long: the operation's symbol changes
#   return-type  read() returns a long long: the symbol stays, the ABI does not
# Each edit finds the class's members and the operations' definitions by
# reading them, so that the sources may name and lay them out as they like.
# usage: cmake -DSOURCE_DIR=src -DHEADER_OUT=dir/Handle.h -DUNIT_OUT=dir/Handle.cpp -DBREAK=... -P make_abi_break.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/common/regex_escape.cmake")
file(READ "${SOURCE_DIR}/Handle.h" header)
file(READ "${SOURCE_DIR}/Handle.cpp" unit)
set(what "ABI break ${BREAK} of ${SOURCE_DIR}")

# Makes the int that the declaration at `begin` in the text of `var` returns,
# ahead of `name`, a long long.
function(return_type_long_long var begin name)
  string(SUBSTRING "${${var}}" ${begin} -1 rest)
  string(REGEX MATCH "^[^(]*" declarator "${rest}")
  handle_regex_escape(name_regex "${name}")
  if(NOT declarator MATCHES "^(|.*[^A-Za-z0-9_])int[ \t\r\n]+${name_regex}[ \t\r\n]*$")
    message(FATAL_ERROR "${what}: '${declarator}' does not return an int")
  endif()
  string(LENGTH "${CMAKE_MATCH_1}" keep)
  string(LENGTH "${declarator}" length)
  math(EXPR keep "${begin} + ${keep}")
  math(EXPR end "${begin} + ${length}")
  handle_replace_span(${var} ${keep} ${end} "long long ${name}")
  set(${var} "${${var}}" PARENT_SCOPE)
endfunction()

# Each edit is of the interface and of an operation's head, never of the
# record, which may change as it likes.
if(BREAK STREQUAL "member")
  # After the pointer to the record, and set, so that no compiler reports it
  # as unused.
  handle_read_record(header Handle handle)
  list(FIND handle_ITEM_KINDS data at)
  list(GET handle_ITEM_ENDS ${at} end)
  handle_replace_span(header ${end} ${end} "\n  int generation;")
  handle_definition_span(unit "${what}" Handle initialize head body_begin body_end)
  handle_replace_span(unit ${body_begin} ${body_begin} "\n  generation = 0;")
elseif(BREAK STREQUAL "parameter")
  # The declaration's parameter, and the definition's under another name,
  # from which the body's own is made.
  handle_member_span(header "${what}" Handle change begin end)
  handle_parameters_span(header ${begin} begin end)
  handle_replace_span(header ${begin} ${end} "long long wide")
  handle_definition_span(unit "${what}" Handle change head body_begin body_end)
  handle_parameters_span(unit ${head} begin end)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${unit}" ${begin} ${length} parameter)
  if(NOT parameter MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t\r\n]*$")
    message(FATAL_ERROR "${what}: Handle::change's parameter '${parameter}' has no name")
  endif()
  set(name "${CMAKE_MATCH_1}")
  handle_replace_span(unit ${body_begin} ${body_begin} "\n  const int ${name} = static_cast<int>(wide);\n ")
  handle_replace_span(unit ${begin} ${end} "long long wide")
elseif(BREAK STREQUAL "return-type")
  # The type ahead of the name, in the declaration and in the definition.
  handle_member_span(header "${what}" Handle read begin end)
  return_type_long_long(header ${begin} "read")
  handle_definition_span(unit "${what}" Handle read head body_begin body_end)
  return_type_long_long(unit ${head} "Handle::read")
else()
  message(FATAL_ERROR "unknown BREAK '${BREAK}'")
endif()
handle_write_if_changed("${HEADER_OUT}" "${header}")
handle_write_if_changed("${UNIT_OUT}" "${unit}")
