# Makes what check_exports.cmake reads, and runs it: builds TARGETS, in the
# build tree BUILD_DIR for CONFIG, each a unit that includes one public
# header of the library followed by the line "handle_firewall_export_mark
# MACRO", through the preprocessor as a client compiles it (PREPROCESSED, their
# outputs, the checked class's first); writes what MACRO expands to on that
# line of the first to MARK_FILE. The other arguments are check_exports.cmake's.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED BUILD_DIR CONFIG TARGETS PREPROCESSED MARK_FILE MACRO HEADER)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
list(REMOVE_DUPLICATES TARGETS)
handle_build_targets(${TARGETS})
list(GET PREPROCESSED 0 first)
file(STRINGS "${first}" line REGEX "^handle_firewall_export_mark ")
string(REGEX REPLACE "^handle_firewall_export_mark +" "" expansion "${line}")
if(expansion STREQUAL MACRO)
  message(FATAL_ERROR "${MACRO} is no macro for a client of ${HEADER}: the header does not define it")
endif()
file(WRITE "${MARK_FILE}" "${expansion}\n")
include("${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake")
