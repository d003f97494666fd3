# Fails if the text that clients compile when they include HEADER, read
# through the preprocessor (PREPROCESSED, run_probes.cmake's reading of it)
# so that every header that it reaches counts but the system's, reaches into
# the record RECORD: defines it, or, in the code of CLASS's members and
# friends that it defines (inline in the class, or outside it), reaches
# through CLASS's pointer to the record, its own or the one that it inherits
# (pointer_uses.cmake): a member access or a dereference through it, a cast
# of it to anything but a pointer to a class that the text leaves
# incomplete, or arithmetic on it, which compile with the record incomplete
# and read bytes whose meaning changes with its layout. A name that a field
# of the record shares with anything else reveals nothing. TEST names the
# test, for the messages.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST PREPROCESSED HEADER CLASS RECORD)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pimpl_class.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pointer_uses.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")
if(NOT EXISTS "${PREPROCESSED}")
  message(FATAL_ERROR "${TEST}: ${HEADER} did not go through the preprocessor (${PREPROCESSED}): see the probes' test")
endif()
file(READ "${PREPROCESSED}" whole)
handle_cpp_compact(whole unit)
set(interface "${unit_TEXT}")
handle_cpp_user_files(interface headers)
list(PREPEND headers "${HEADER}")
list(REMOVE_DUPLICATES headers)
list(JOIN headers ", " read)
message(STATUS "read through the preprocessor: ${read}")

set(failures "")
handle_defined_name(interface "${RECORD}" record_name)
handle_read_record(interface "${record_name}" record)
if(record_FOUND)
  handle_cpp_origin(interface ${record_BODY_BEGIN} file line)
  string(APPEND failures "\n  they define ${RECORD}, at ${file}:${line}")
endif()
handle_read_pimpl_class(interface "${CLASS}" "${RECORD}" class)
if(NOT class_FOUND)
  message(FATAL_ERROR "${TEST}: the headers that a client of ${HEADER} compiles (${read}) do not define ${CLASS}")
elseif(class_ERROR)
  message(FATAL_ERROR "${TEST}: ${class_ERROR}")
endif()
handle_read_record(interface "${class_CLASS}" body)

# The class's pointers to the record: its data members whose type names it,
# or the pointer that it inherits; and the code that it defines.
string(REGEX REPLACE "^.*::" "" record_name "${record_name}")
set(pointers "")
set(code "")
handle_cpp_mask("${interface}" masked plain)
foreach(kind begin end names flags IN ZIP_LISTS body_ITEM_KINDS body_ITEM_BEGINS body_ITEM_ENDS body_ITEM_NAMES
                                                body_ITEM_FLAGS)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${masked}" ${begin} ${length} item)
  if(kind STREQUAL "data" AND item MATCHES "(^|[^A-Za-z0-9_])${record_name}([^A-Za-z0-9_]|$)")
    string(REPLACE "," ";" names "${names}")
    list(APPEND pointers ${names})
  elseif(flags MATCHES "(^|,)inline_body(,|$)")
    string(APPEND code "${item}\n")
  endif()
endforeach()
set(owner "${CLASS}")
if(NOT pointers AND class_INHERITED)
  set(pointers "${class_POINTER}")
  set(owner "${class_OWNER}")
endif()
if(NOT pointers)
  message(FATAL_ERROR "${TEST}: ${class_FILE}:${class_LINE}: ${CLASS}, as the headers define it, has no data member "
                      "that names ${RECORD}, and inherits no pointer to a record")
endif()
handle_read_member_definitions(interface "${class_CLASS}" outside)
foreach(begin end IN ZIP_LISTS outside_BEGINS outside_BODY_ENDS)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${masked}" ${begin} ${length} item)
  string(APPEND code "${item}\n")
endforeach()
list(JOIN pointers ", " shown)
message(STATUS "${CLASS}'s pointer to ${RECORD}: ${shown}")
# Escaped, so that what a pattern matches stays one element of a list.
handle_list_encode(code "${code}")
foreach(pointer IN LISTS pointers)
  handle_pointer_uses(interface "${code}" "${pointer}" "${owner}::${pointer}" "${RECORD}" failures)
endforeach()
if(failures)
  message(FATAL_ERROR "${TEST}: ${class_FILE}:${class_LINE}: the headers that a client of ${HEADER} compiles (${read}) "
                      "reach into the record:${failures}")
endif()
message(STATUS "${TEST}: the headers that a client of ${HEADER} compiles neither define ${RECORD} nor reach it through "
               "${CLASS}'s pointer")
