# In a private copy of the sources, builds the program, changes the record
# where it is defined, and asks Ninja what it would rebuild: reordering the
# record's fields, or adding one, must recompile the implementation unit and
# relink, and leave the client's object alone. Touching the interface, as a
# control that the plan does follow the client's includes, must recompile
# both units. The real source and build trees are never touched.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DNINJA=... -P check_rebuilds.cmake
set(copy "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../script_helpers.cmake")
handle_copy_sources("${copy}")

handle_run(${CMAKE_COMMAND} -S "${copy}" -B "${build}" -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}"
           "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=OFF)
handle_run(${NINJA} -C "${build}")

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

# What Ninja would do now, one line per step, with its reasons.
function(plan out_var)
  handle_run(${NINJA} -C "${build}" -n -d explain)
  message(STATUS "ninja -n -d explain:\n${err}${out}")
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

set(impl_object "/Handle.cpp.o")
set(client_object "/UseHandle.cpp.o")
set(link_step "Linking CXX executable bin/UseHandle")
set(failures "")
function(expect plan_text what needle wanted)
  string(FIND "${plan_text}" "${needle}" at)
  if(wanted AND at EQUAL -1)
    set(failures "${failures}\n  ${what}: expected '${needle}' in the plan" PARENT_SCOPE)
  elseif(NOT wanted AND NOT at EQUAL -1)
    set(failures "${failures}\n  ${what}: did not expect '${needle}' in the plan" PARENT_SCOPE)
  endif()
endfunction()

plan(fresh)
expect("${fresh}" "right after a build" "no work to do" TRUE)

# A second's pause before each edit, so that even a file system with coarse
# timestamps sees the edited file as newer than what was built from it.
foreach(change reorder grow)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  file(READ "${copy}/${record_file}" text)
  handle_change_record(text "${record_file}" ${change})
  file(WRITE "${copy}/${record_file}" "${text}")
  plan(after_change)
  set(what "record changed (${change})")
  expect("${after_change}" "${what}" "${impl_object}" TRUE)
  expect("${after_change}" "${what}" "${link_step}" TRUE)
  expect("${after_change}" "${what}" "${client_object}" FALSE)
  handle_run(${NINJA} -C "${build}")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH "${copy}/src/Handle.h")
plan(after_interface)
expect("${after_interface}" "interface touched" "${impl_object}" TRUE)
expect("${after_interface}" "interface touched" "${client_object}" TRUE)
expect("${after_interface}" "interface touched" "${link_step}" TRUE)

if(failures)
  message(FATAL_ERROR "the build does not keep the client apart from the record:${failures}")
endif()
message(STATUS "changes to the record leave the client object alone; interface edits rebuild both")
