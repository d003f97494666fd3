# Writes OUT, Ninja's record of what the objects OBJECTS of the build tree
# BUILD_DIR include, for check_rebuilds.cmake: BUILD, the targets that
# build them, are built first, with what the build generates, and Ninja
# reads its record with the build file NINJA_FILE. One test that builds in
# the tree at a time may run this; the check itself then reads OUT, and
# builds nothing there.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED BUILD_DIR CONFIG BUILD NINJA NINJA_FILE OBJECTS OUT)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_plan.cmake")
handle_build_targets(${BUILD})
set(objects "")
foreach(object IN LISTS OBJECTS)
  file(RELATIVE_PATH object "${BUILD_DIR}" "${object}")
  list(APPEND objects "${object}")
endforeach()
handle_ninja_dependencies("${NINJA}" "${BUILD_DIR}" records FILE "${NINJA_FILE}" OBJECTS ${objects})
list(JOIN records "\n" records)
file(WRITE "${OUT}" "${records}\n")
