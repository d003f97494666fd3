# Fails if the text that clients compile when they include HEADER, read
# through the preprocessor so that every header that it reaches counts but the
# system's, defines the record RECORD, reaches one of its fields (`.name`,
# `->name`, `::name`), or declares a member named like one (`int name;`), as a
# copy of the record's layout under another name would. The fields are those
# that SOURCE gives the record, or, where the headers define it, theirs. A
# parameter or any other name that only sounds like a field reveals nothing.
# usage: cmake -DBUILD_DIR=... -DCONFIG=... -DTARGET=... -DPREPROCESSED=... -DHEADER=...
#              -DSOURCE=... -DRECORD=... -P check_header_text.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
handle_build_targets(${TARGET})
file(READ "${PREPROCESSED}" preprocessed)
handle_cpp_user_text("${preprocessed}" interface headers)
list(PREPEND headers "${HEADER}")
list(REMOVE_DUPLICATES headers)
list(JOIN headers ", " read)
message(STATUS "read through the preprocessor: ${read}")

set(failures "")
handle_read_record(interface "${RECORD}" in_header)
file(READ "${SOURCE}" unit)
handle_read_record(unit "${RECORD}" in_unit)
set(fields "${in_unit_NAMES}")
if(in_header_FOUND)
  string(APPEND failures "\n  they define ${RECORD}, whose definition belongs in ${SOURCE} alone")
  set(fields "${in_header_NAMES}")
endif()
if(NOT fields)
  message(FATAL_ERROR "neither ${SOURCE} nor the headers define ${RECORD} with fields that can be read")
endif()
message(STATUS "fields of ${RECORD}: ${fields}")

# The text without its literals, which may say anything.
handle_cpp_mask("${interface}" code plain)
foreach(field IN LISTS fields)
  string(REGEX MATCH "(\\.|->|::)[ \t\r\n]*${field}([^A-Za-z0-9_]|$)" access "${code}")
  if(access)
    string(APPEND failures "\n  they reach ${RECORD}'s field '${field}': ${access}")
  endif()
  # A member declaration: the name, not reached through a member access,
  # perhaps an array bound, then the end of the declaration, a bit-field's
  # width or an initializer.
  string(REGEX MATCH "(^|[^A-Za-z0-9_.>:])${field}[ \t\r\n]*(\\[[^]]*\\][ \t\r\n]*)?(;|{|:[^:]|=[^;,()]*;)"
         declaration "${code}")
  if(declaration)
    string(APPEND failures "\n  they declare a member named like ${RECORD}'s field '${field}': ${declaration}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the headers that a client of ${HEADER} compiles (${read}) reveal the record:${failures}")
endif()
message(STATUS "the headers that a client of ${HEADER} compiles reveal none of ${RECORD}'s fields")
