# Builds a project of N clients of one form of the record
# (make_build_cost_project.cmake), changes the record (build_cost_edit.cmake)
# and fails unless Ninja's plan then compiles exactly the units expected of
# the form, named one by one:
#   handle, owning  their own unit only, after either change
#   in_place        its own unit after the change that keeps the record's size;
#                   every unit after the one that grows it, which changes the
#                   header's storage
#   exposed         every unit, after either change
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DNINJA=... -DFORM=... -DCHANGE=reorder|grow
#              -DN=... -P check_build_cost.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/build_cost_forms.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/common/ninja_plan.cmake")
set(project "${WORK_DIR}/project")
handle_run(${CMAKE_COMMAND} "-DSOURCE_DIR=${SOURCE_DIR}" -DFORM=${FORM} -DN=${N} "-DOUT=${project}"
           -P "${CMAKE_CURRENT_LIST_DIR}/make_build_cost_project.cmake")
# Configured with Ninja, whose plan is read below, and CXX, as
# handle_configure_options reads them.
set(GENERATOR Ninja)
set(MAKE_PROGRAM "${NINJA}")
handle_build_copy("${project}" "${project}/build" OPTIONS -DCMAKE_BUILD_TYPE=Release)

# A second's pause, so that even a file system with coarse timestamps sees
# the edited file as newer than what was built from it.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
handle_run(${CMAKE_COMMAND} "-DPROJECT=${project}" -DFORM=${FORM} -DCHANGE=${CHANGE}
           -P "${CMAKE_CURRENT_LIST_DIR}/build_cost_edit.cmake")
handle_ninja_plan("${NINJA}" "${project}/build" units plan)

if(FORM STREQUAL "handle")
  set(own system/src/${build_cost_unit_${FORM}})
else()
  set(own form/${build_cost_unit_${FORM}})
endif()
set(expected "${own}")
if(FORM STREQUAL "exposed" OR (FORM STREQUAL "in_place" AND CHANGE STREQUAL "grow"))
  foreach(i RANGE 1 ${N})
    build_cost_client(${i} name)
    list(APPEND expected clients/${name}.cpp)
  endforeach()
endif()
list(SORT expected)
list(SORT units)
if(NOT units STREQUAL expected)
  message(FATAL_ERROR "after the ${CHANGE} change, the ${FORM} form's build compiles\n  ${units}\nnot\n  ${expected}")
endif()
list(LENGTH units count)
message(STATUS "after the ${CHANGE} change, the ${FORM} form's build compiles ${count} of ${N} + 1 units: ${units}")
