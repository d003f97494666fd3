# header_text's judgement of the text that clients compile when they include
# a class's header, read through the preprocessor and compacted
# (handle_cpp_compact()), so that every header that it reaches counts but
# the system's: it must not reach into the record, neither define it nor, in
# the code of the class's members and friends that it defines (inline in
# the class, or outside it), reach through the class's pointer to the
# record, its own or the one that it inherits (pointer_uses.cmake): a member
# access or a dereference through it, a cast of it to anything but a
# pointer to a class that the text leaves incomplete, or arithmetic on it,
# which compile with the record incomplete and read bytes whose meaning
# changes with its layout. A name that a field of the record shares with
# anything else reveals nothing. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pimpl_class.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pointer_uses.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")

# Judges the compact text in <text_var>, what a client of `header` compiles,
# for the class `class` and its record `record`, as the test `test`. Sets
# <out>_READ to the headers that it read, joined by ", "; <out>_POINTERS to
# the class's pointers to the record that it followed, joined so; and
# <out>_FAILURE to why the claim fails, a sentence that opens with "TEST: ",
# or to nothing where it holds. A caller that has read the class from this
# text already gives what it read: CLASS_READ, the prefix of
# handle_read_pimpl_class()'s variables, and RECORD_DEFINED_AT, where the
# text defines the record ("FILE:LINE"), empty where it does not.
function(handle_header_text_verdict text_var test header class record out)
  cmake_parse_arguments(PARSE_ARGV 6 arg "" "CLASS_READ;RECORD_DEFINED_AT" "")
  set(interface "${${text_var}}")
  handle_cpp_user_files(interface headers)
  list(PREPEND headers "${header}")
  list(REMOVE_DUPLICATES headers)
  list(JOIN headers ", " read)
  set(${out}_READ "${read}" PARENT_SCOPE)
  set(${out}_POINTERS "" PARENT_SCOPE)

  set(failures "")
  handle_defined_name(interface "${record}" record_name)
  if(arg_CLASS_READ)
    set(defined_at "${arg_RECORD_DEFINED_AT}")
    foreach(v FOUND ERROR FILE LINE CLASS POINTER OWNER INHERITED ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES
              ITEM_FLAGS)
      set(held_${v} "${${arg_CLASS_READ}_${v}}")
    endforeach()
  else()
    set(defined_at "")
    handle_read_record(interface "${record_name}" defined)
    if(defined_FOUND)
      handle_cpp_origin(interface ${defined_BODY_BEGIN} file line)
      set(defined_at "${file}:${line}")
    endif()
    handle_read_pimpl_class(interface "${class}" "${record}" held)
  endif()
  if(NOT defined_at STREQUAL "")
    string(APPEND failures "\n  they define ${record}, at ${defined_at}")
  endif()
  if(NOT held_FOUND)
    set(${out}_FAILURE "${test}: the headers that a client of ${header} compiles (${read}) do not define ${class}"
        PARENT_SCOPE)
    return()
  elseif(held_ERROR)
    set(${out}_FAILURE "${test}: ${held_ERROR}" PARENT_SCOPE)
    return()
  endif()

  # The class's pointers to the record: its data members whose type names
  # it, or an alias of it, or the pointer that it inherits; and the code
  # that it defines.
  string(REGEX REPLACE "^.*::" "" record_name "${record_name}")
  set(pointers "")
  set(code "")
  handle_cpp_mask("${interface}" masked plain)
  foreach(kind begin end names flags IN ZIP_LISTS held_ITEM_KINDS held_ITEM_BEGINS held_ITEM_ENDS held_ITEM_NAMES
                                                  held_ITEM_FLAGS)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${masked}" ${begin} ${length} item)
    set(names_record FALSE)
    if(kind STREQUAL "data")
      handle_member_names_record(interface "${item}" "${record_name}" names_record)
    endif()
    if(names_record)
      string(REPLACE "," ";" names "${names}")
      list(APPEND pointers ${names})
    elseif(flags MATCHES "(^|,)inline_body(,|$)")
      string(APPEND code "${item}\n")
    endif()
  endforeach()
  set(owner "${class}")
  if(NOT pointers AND held_INHERITED)
    set(pointers "${held_POINTER}")
    set(owner "${held_OWNER}")
  endif()
  if(NOT pointers)
    set(${out}_FAILURE "${test}: ${held_FILE}:${held_LINE}: ${class}, as the headers define it, has no data member that names ${record}, and inherits no pointer to a record"
        PARENT_SCOPE)
    return()
  endif()
  handle_read_member_definitions(interface "${held_CLASS}" outside)
  foreach(begin end IN ZIP_LISTS outside_BEGINS outside_BODY_ENDS)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${masked}" ${begin} ${length} item)
    string(APPEND code "${item}\n")
  endforeach()
  list(JOIN pointers ", " shown)
  set(${out}_POINTERS "${shown}" PARENT_SCOPE)
  # Escaped, so that what a pattern matches stays one element of a list.
  handle_list_encode(code "${code}")
  foreach(pointer IN LISTS pointers)
    handle_pointer_uses(interface "${code}" "${pointer}" "${owner}::${pointer}" "${record}" failures)
  endforeach()
  set(${out}_FAILURE "" PARENT_SCOPE)
  if(failures)
    set(${out}_FAILURE "${test}: ${held_FILE}:${held_LINE}: the headers that a client of ${header} compiles (${read}) reach into the record:${failures}"
        PARENT_SCOPE)
  endif()
endfunction()

cmake_policy(POP)
