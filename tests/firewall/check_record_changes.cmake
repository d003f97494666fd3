# In a copy of the sources, changes the record as a new version of the unit
# may: a field renamed (value, and every use of it, becomes amount), a field
# added and the fields reordered, each by reading the record's definition
# (cmake/firewall/reader/record_layout.cmake); then builds everything as this build
# is configured and runs the firewall's tests (label firewall), which must
# pass: nothing in the build or the tests depends on the record's text.
# usage: run by handle_add_build_test [-DGTEST_SOURCE_DIR=...]
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/reader/record_layout.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(copy "${WORK_DIR}/sources")
handle_copy_sources("${copy}")
file(COPY "${SOURCE_DIR}/tests" "${SOURCE_DIR}/support" "${SOURCE_DIR}/docs" "${SOURCE_DIR}/CHANGELOG.md"
          "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${copy}")

set(unit "${copy}/src/Handle.cpp")
file(READ "${unit}" text)
string(REGEX REPLACE "([^A-Za-z0-9_])value([^A-Za-z0-9_])" "\\1amount\\2" text "${text}")
handle_read_record(text Body renamed)
if(NOT renamed_NAMES STREQUAL "amount;extra")
  message(FATAL_ERROR "the copy's record has the fields '${renamed_NAMES}', not amount and extra")
endif()
handle_relayout_record(text Body grown text)
handle_relayout_record(text Body reordered text)
file(WRITE "${unit}" "${text}")
handle_read_record(text Body changed)
message(STATUS "the copy's record: ${changed_NAMES}")

set(options "")
if(GTEST_SOURCE_DIR)
  list(APPEND options "-DHANDLE_GTEST_SOURCE_DIR=${GTEST_SOURCE_DIR}")
endif()
handle_build_copy("${copy}" "${WORK_DIR}/build"
                  OPTIONS ${options} -DCMAKE_BUILD_TYPE=Debug "-DBUILD_SHARED_LIBS=${SHARED}")
handle_run(ctest --test-dir "${WORK_DIR}/build" --output-on-failure -j 4 -L firewall)
string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
message(STATUS "the firewall's tests, with the changed record: ${summary}")
