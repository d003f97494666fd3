# Fails if the text that clients compile when they include HEADER, read
# through the preprocessor so that every header that it reaches counts but the
# system's, reaches into the record RECORD: defines it, or, in the code of
# CLASS's members and friends that it defines (inline in the class, or
# outside it), reaches through CLASS's pointer to the record (`impl->`,
# `impl.get()->`, `*impl`) or casts that pointer (`reinterpret_cast<...>(impl)`,
# a cast to a pointer or a reference, `(const int*)impl`), which compiles
# with the record incomplete and reads bytes whose meaning changes with its
# layout. A name that a field of the record shares with anything else reveals
# nothing.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED BUILD_DIR CONFIG TARGET PREPROCESSED HEADER CLASS RECORD)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed.cmake")
handle_build_targets(${TARGET})
file(READ "${PREPROCESSED}" preprocessed)
handle_cpp_user_text("${preprocessed}" interface headers)
list(PREPEND headers "${HEADER}")
list(REMOVE_DUPLICATES headers)
list(JOIN headers ", " read)
message(STATUS "read through the preprocessor: ${read}")

set(failures "")
handle_read_record(interface "${RECORD}" record)
if(record_FOUND)
  string(APPEND failures "\n  they define ${RECORD}, on line ${record_LINE} of their text")
endif()
handle_read_record(interface "${CLASS}" class)
if(NOT class_FOUND)
  message(FATAL_ERROR "the headers that a client of ${HEADER} compiles (${read}) do not define ${CLASS}")
endif()

# The class's pointers to the record: its data members whose type names it.
string(REGEX REPLACE "^.*::" "" record_name "${RECORD}")
set(pointers "")
set(code "")
handle_cpp_mask("${interface}" masked plain)
foreach(kind begin end names flags IN ZIP_LISTS class_ITEM_KINDS class_ITEM_BEGINS class_ITEM_ENDS class_ITEM_NAMES
                                                class_ITEM_FLAGS)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${masked}" ${begin} ${length} item)
  if(kind STREQUAL "data" AND item MATCHES "(^|[^A-Za-z0-9_])${record_name}([^A-Za-z0-9_]|$)")
    string(REPLACE "," ";" names "${names}")
    list(APPEND pointers ${names})
  elseif(flags MATCHES "(^|,)inline_body(,|$)")
    string(APPEND code "${item}\n")
  endif()
endforeach()
if(NOT pointers)
  message(FATAL_ERROR "${CLASS}, as the headers define it, has no data member that names ${RECORD}")
endif()
handle_read_member_definitions(interface "${CLASS}" outside)
foreach(begin end IN ZIP_LISTS outside_BEGINS outside_ENDS)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${masked}" ${begin} ${length} item)
  string(APPEND code "${item}\n")
endforeach()
list(JOIN pointers ", " shown)
message(STATUS "${CLASS}'s pointer to ${RECORD}: ${shown}")
# Escaped, so that what a pattern matches stays one element of a list.
handle_list_encode(code "${code}")

set(ws "[ \t\r\n]*")
set(id "[A-Za-z0-9_]")
foreach(pointer IN LISTS pointers)
  set(name "(^|[^A-Za-z0-9_])${pointer}${ws}")
  foreach(form "${name}->" "${name}\\.${ws}get${ws}\\(${ws}\\)${ws}->" "${name}\\.${ws}operator"
               "\\*${ws}(this${ws}->${ws}|${id}+${ws}\\.${ws})?${pointer}([^A-Za-z0-9_]|$)")
    string(REGEX MATCHALL "${form}" reached "${code}")
    foreach(match IN LISTS reached)
      handle_list_decode(match "${match}")
      string(STRIP "${match}" match)
      string(APPEND failures "\n  they reach ${RECORD} through ${CLASS}::${pointer}: ${match}")
    endforeach()
  endforeach()
  # A named cast to a pointer or a reference, or any reinterpret_cast, of an
  # operand that names the pointer; a C-style cast to a pointer of it.
  set(operand "\\((|[^@)]*[^A-Za-z0-9_@)])${pointer}([^A-Za-z0-9_]|$)")
  set(named_cast "(reinterpret_cast${ws}<[^>]*>|(static_cast|const_cast)${ws}<[^>]*[*&]${ws}>)${ws}${operand}")
  set(c_cast "\\(${ws}[A-Za-z_:][A-Za-z0-9_:<>, ]*[*&]+${ws}\\)${ws}\\(?${ws}(this${ws}->${ws})?${pointer}([^A-Za-z0-9_]|$)")
  foreach(form "${named_cast}" "${c_cast}")
    string(REGEX MATCHALL "${form}" casts "${code}")
    foreach(match IN LISTS casts)
      handle_list_decode(match "${match}")
      string(STRIP "${match}" match)
      string(APPEND failures "\n  they cast ${CLASS}::${pointer}, which reaches ${RECORD}'s bytes: ${match}")
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "the headers that a client of ${HEADER} compiles (${read}) reach into the record:${failures}")
endif()
message(STATUS "the headers that a client of ${HEADER} compiles neither define ${RECORD} nor reach it through "
               "${CLASS}'s pointer")
