# In a private copy of the sources, builds the program, changes the record
# where it is defined, and asks Ninja what it would rebuild: reordering the
# record's fields, or adding one, must recompile the implementation unit and
# relink, and leave the client's object alone. Touching the interface, as a
# control that the plan does follow the client's includes, must recompile
# both units. The real source and build trees are never touched.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DNINJA=... -P check_rebuilds.cmake
cmake_minimum_required(VERSION 3.25)
set(copy "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/source_edits.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/ninja_plan.cmake")
handle_copy_sources("${copy}")

# The copy builds with Ninja, whose plan the check reads.
set(GENERATOR Ninja)
set(MAKE_PROGRAM "${NINJA}")
handle_build_copy("${copy}" "${build}" OPTIONS -DBUILD_TESTING=OFF)

# The one file of the system that defines the record, wherever that is.
file(GLOB units RELATIVE "${copy}" "${copy}/src/*.h" "${copy}/src/*.cpp")
set(record_file "")
foreach(unit IN LISTS units)
  file(READ "${copy}/${unit}" text)
  if(text MATCHES "struct[ \t\r\n]+Body[ \t\r\n]*{")
    list(APPEND record_file "${unit}")
  endif()
endforeach()
list(LENGTH record_file count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one file of src/ to define struct Body, found: '${record_file}'")
endif()
message(STATUS "the record is defined in ${record_file}")

set(impl_unit "Handle.cpp")
set(client_unit "UseHandle.cpp")
set(link_step "Linking CXX executable bin/UseHandle")
set(failures "")
# Records in `failures` whether the plan after `what` compiles `unit`, as
# `wanted` says.
function(expect units what unit wanted)
  if(wanted AND NOT unit IN_LIST units)
    set(failures "${failures}\n  ${what}: expected ${unit} to be compiled" PARENT_SCOPE)
  elseif(NOT wanted AND unit IN_LIST units)
    set(failures "${failures}\n  ${what}: did not expect ${unit} to be compiled" PARENT_SCOPE)
  endif()
endfunction()
function(expect_link plan what)
  string(FIND "${plan}" "${link_step}" at)
  if(at EQUAL -1)
    set(failures "${failures}\n  ${what}: expected '${link_step}' in the plan" PARENT_SCOPE)
  endif()
endfunction()

handle_ninja_plan("${NINJA}" "${build}" units fresh)
if(units OR NOT fresh MATCHES "no work to do")
  string(APPEND failures "\n  right after a build, the plan is not empty: ${fresh}")
endif()

# A second's pause before each edit, so that even a file system with coarse
# timestamps sees the edited file as newer than what was built from it.
foreach(change reorder grow)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  file(READ "${copy}/${record_file}" text)
  handle_change_record(text "${record_file}" ${change})
  file(WRITE "${copy}/${record_file}" "${text}")
  handle_ninja_plan("${NINJA}" "${build}" units plan)
  set(what "record changed (${change})")
  expect("${units}" "${what}" "${impl_unit}" TRUE)
  expect("${units}" "${what}" "${client_unit}" FALSE)
  expect_link("${plan}" "${what}")
  handle_run(${NINJA} -C "${build}")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH "${copy}/src/Handle.h")
handle_ninja_plan("${NINJA}" "${build}" units plan)
expect("${units}" "interface touched" "${impl_unit}" TRUE)
expect("${units}" "interface touched" "${client_unit}" TRUE)
expect_link("${plan}" "interface touched")

if(failures)
  message(FATAL_ERROR "the build does not keep the client apart from the record:${failures}")
endif()
message(STATUS "changes to the record leave the client object alone; interface edits rebuild both")
