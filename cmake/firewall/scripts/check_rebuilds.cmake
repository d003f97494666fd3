# What a change of the record compiles again, seen in a copy of the sources,
# never the real ones: the objects of the Ninja tree BUILD_DIR (NINJA,
# NINJA_FILE) that may read the record, those that the library LIBRARY is
# linked from that are built from UNITS (all of them, where UNITS is empty), and the
# clients' objects CLIENTS, are compiled with the build's own commands by a
# build file of the copy's (copy_build.cmake), from a copy of the files of the
# sources (ROOT, less BINARY_ROOT) that Ninja's record of their dependencies
# names; then RECORD is changed where the copy of SOURCE (a unit, or a
# header) defines it (found through the preprocessor where a macro opens
# its namespaces), its fields reordered and then one added
# (record_layout.cmake), and after each change Ninja's dry run must compile
# every object that reads SOURCE and no client's. Touching the copy of
# HEADER, as a control that the plan does follow the clients' includes, must
# compile every client's. TEST names the test, for the messages.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST BUILD_DIR NINJA NINJA_FILE LIBRARY CLIENTS ROOT BINARY_ROOT HEADER SOURCE
                        RECORD WORK_DIR OPTIONAL UNITS)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_plan.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/copy_build.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/record_as_written.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pimpl_class.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(copy "${WORK_DIR}/sources")
set(build "${WORK_DIR}/build")

# The library's objects that may read the record, and the clients'.
handle_library_link("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" "${LIBRARY}" link)
set(OBJECTS "${link_OBJECTS}")
handle_ninja_commands("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" commands ${OBJECTS} ${CLIENTS})
set(kinds "")
set(kept_objects "")
set(kept_commands "")
list(LENGTH OBJECTS first_client)
list(SUBLIST commands 0 ${first_client} unit_commands)
list(SUBLIST commands ${first_client} -1 client_commands)
foreach(object command IN ZIP_LISTS OBJECTS unit_commands)
  handle_compile_arguments("${command}" args)
  handle_compile_parts("${args}" "${BUILD_DIR}" unit)
  if(NOT UNITS OR unit_SOURCE IN_LIST UNITS)
    list(APPEND kept_objects "${object}")
    handle_list_encode(args "${args}")
    list(APPEND kept_commands "${args}")
    list(APPEND kinds unit)
  endif()
endforeach()
foreach(object command IN ZIP_LISTS CLIENTS client_commands)
  handle_list_decode(command "${command}")
  handle_command_steps("${command}" steps)
  list(GET steps -1 args)
  list(APPEND kept_objects "${object}")
  list(APPEND kept_commands "${args}")
  list(APPEND kinds client)
endforeach()
if(NOT "unit" IN_LIST kinds)
  message(FATAL_ERROR "${TEST}: no object of the library is compiled from ${UNITS}")
endif()

# The files of the sources that they read, as the build's record of their
# dependencies names them, copied.
set(relative "")
foreach(object IN LISTS kept_objects)
  if(IS_ABSOLUTE "${object}")
    file(RELATIVE_PATH object "${BUILD_DIR}" "${object}")
  endif()
  list(APPEND relative "${object}")
endforeach()
# The folder of the sources: the project's, or the one that holds every
# file that the commands compile and every folder they include from.
handle_sources_root("${kept_commands}" "${ROOT}" "${BINARY_ROOT}" ROOT "${SOURCE}" "${HEADER}")
handle_copy_sources("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" "${relative}" "${HEADER};${SOURCE}" "${ROOT}"
                    "${BINARY_ROOT}" "${copy}" copied_files)
list(JOIN copied_files "\n  " shown)
message(STATUS "copied, of the sources:\n  ${shown}")
handle_copied_path("${HEADER}" "${ROOT}" "${BINARY_ROOT}" "${copy}" header)
handle_copied_path("${SOURCE}" "${ROOT}" "${BINARY_ROOT}" "${copy}" record_file)
handle_in_copy("${header}" "${copy}")
handle_in_copy("${record_file}" "${copy}")
handle_write_copy_build("${build}" "${kept_commands}" "${BUILD_DIR}" "${ROOT}" "${BINARY_ROOT}" "${copy}")
handle_run("${NINJA}" -C "${build}")

# The copy's objects: the clients', and those that read the file that
# defines the record, or the header.
handle_ninja_dependencies("${NINJA}" "${build}" records)
set(client_objects "")
set(record_readers "")
set(header_readers "")
foreach(record IN LISTS records)
  string(REGEX MATCH "^[^=]*" object "${record}")
  string(REGEX REPLACE "^.*/([0-9]+)\\.o$" "\\1" index "${object}")
  string(REGEX REPLACE "^[^=]*=" "" read "${record}")
  string(REPLACE "|" ";" read "${read}")
  list(GET kinds ${index} kind)
  if(kind STREQUAL "client")
    list(APPEND client_objects "${index}")
  elseif(record_file IN_LIST read)
    list(APPEND record_readers "${index}")
  endif()
  if(kind STREQUAL "unit" AND header IN_LIST read)
    list(APPEND header_readers "${index}")
  endif()
endforeach()
if(record_readers STREQUAL "")
  message(FATAL_ERROR "${TEST}: no unit of the copy reads ${SOURCE}, which should define ${RECORD}")
endif()
# The record by the name that SOURCE defines it under, as written: an alias
# of its class is the header's, and a macro that opens its namespaces is
# read through the preprocessor's output of a unit that reads it.
file(READ "${HEADER}" header_text)
handle_defined_name(header_text "${RECORD}" record_name)
file(READ "${record_file}" text)
list(GET record_readers 0 reader)
list(GET kept_commands ${reader} reader)
handle_record_name_as_written(text "${SOURCE}" "${record_name}" "${reader}" "${BUILD_DIR}"
                              "${WORK_DIR}/preprocessed.ii" record_name)
handle_read_record(text "${record_name}" record)
if(NOT record_FOUND)
  message(FATAL_ERROR "${TEST}: ${SOURCE} defines no ${RECORD}, so no change of the record can be made there")
elseif(record_ERROR)
  message(FATAL_ERROR "${TEST}: ${SOURCE}:${record_ERROR}: the record ${RECORD} cannot be read, to change it")
endif()

set(failures "")
# Records in `failures` whether the plan after `what` compiles each object
# of `wanted` and none of `unwanted`.
function(expect what wanted unwanted)
  handle_run("${NINJA}" -C "${build}" -n -d explain)
  message(STATUS "ninja -n -d explain:\n${err}${out}")
  string(REGEX MATCHALL "CXX [0-9]+" steps "${out}")
  list(TRANSFORM steps REPLACE "^CXX " "")
  foreach(index IN LISTS wanted)
    if(NOT index IN_LIST steps)
      list(GET kept_objects ${index} object)
      string(APPEND failures "\n  ${what}: ${object} is not compiled again")
    endif()
  endforeach()
  foreach(index IN LISTS unwanted)
    if(index IN_LIST steps)
      list(GET kept_objects ${index} object)
      string(APPEND failures "\n  ${what}: ${object}, a client's, is compiled again")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

foreach(layout reordered grown)
  file(READ "${record_file}" text)
  handle_relayout_record(text "${record_name}" ${layout} text)
  file(WRITE "${record_file}" "${text}")
  handle_newer_than_build("${build}" "${record_file}")
  expect("${RECORD} changed (${layout})" "${record_readers}" "${client_objects}")
  handle_run("${NINJA}" -C "${build}")
endforeach()
file(TOUCH "${header}")
handle_newer_than_build("${build}" "${header}")
expect("${HEADER} touched" "${client_objects};${header_readers}" "")
if(failures)
  message(FATAL_ERROR "${TEST}: the build does not keep the clients apart from ${RECORD}:${failures}")
endif()
message(STATUS "${TEST}: changes to ${RECORD} compile again the units that read it and no client; the header "
               "compiles every client")
