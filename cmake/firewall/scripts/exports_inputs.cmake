# Makes what check_exports.cmake reads, and runs it: each public header of
# the library of HEADERS (the checked class's HEADER first) through the
# preprocessor as a client compiles it, with the command that the Ninja tree
# BUILD_DIR (NINJA, NINJA_FILE) holds for OBJECT, a client's unit
# (PREPROCESSED, their outputs); what MACRO expands to for such a client
# (MARK_FILE); and the objects that LIBRARY is linked from, those of object
# libraries among them (OBJECTS). The other arguments are check_exports.cmake's.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED BUILD_DIR NINJA NINJA_FILE OBJECT HEADERS MACRO HEADER LIBRARY WORK_DIR)
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_mark_cache.cmake")
file(REMOVE_RECURSE "${WORK_DIR}/headers")
file(MAKE_DIRECTORY "${WORK_DIR}/headers")
handle_ninja_commands("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" command "${OBJECT}")
handle_compile_arguments("${command}" args)
set(headers "${HEADER}" ${HEADERS})
list(REMOVE_DUPLICATES headers)
set(PREPROCESSED "")
set(i 0)
foreach(header IN LISTS headers)
  set(unit "${WORK_DIR}/headers/${i}.cpp")
  set(text "#include \"${header}\"\n")
  if(i EQUAL 0)
    string(APPEND text "handle_firewall_export_mark ${MACRO}\n")
  endif()
  file(WRITE "${unit}" "${text}")
  handle_compile_command_as("${args}" "${unit}" "${WORK_DIR}/headers/${i}.ii" PREPROCESS pre)
  handle_run_compile("${pre}" "${BUILD_DIR}" run)
  if(NOT run_STATUS EQUAL 0)
    message(FATAL_ERROR "${header}, a public header of the library, does not go through the preprocessor as a client "
                        "compiles it:\n${run_OUTPUT}")
  endif()
  list(APPEND PREPROCESSED "${WORK_DIR}/headers/${i}.ii")
  math(EXPR i "${i} + 1")
endforeach()
list(GET PREPROCESSED 0 first)
set(MARK_FILE "${WORK_DIR}/mark.txt")
handle_export_macro_expansion("${first}" "${MACRO}" "${HEADER}" "${MARK_FILE}")
handle_library_link("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" "${LIBRARY}" link ABSOLUTE)
set(OBJECTS "${link_OBJECTS}")
include("${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake")
