# In a private copy of the sources, builds the program and asks Ninja what it
# would rebuild after each edit: touching the implementation unit must
# recompile only it and relink; touching the interface must recompile both
# units. The real source and build trees are never touched.
# usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DNINJA=... -P check_rebuilds.cmake
set(copy "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")
file(REMOVE_RECURSE "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../script_helpers.cmake")
handle_copy_sources("${copy}")

handle_run(${CMAKE_COMMAND} -S "${copy}" -B "${build}" -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}"
           "-DCMAKE_CXX_COMPILER=${CXX}" -DBUILD_TESTING=OFF)
handle_run(${NINJA} -C "${build}")

# What Ninja would do now, one line per step, with its reasons.
function(plan out_var)
  handle_run(${NINJA} -C "${build}" -n -d explain)
  message(STATUS "ninja -n -d explain:\n${err}${out}")
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

set(impl_object "/Handle.cpp.o")
set(client_object "/UseHandle.cpp.o")
set(link_step "Linking CXX executable src/UseHandle")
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
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH "${copy}/src/Handle.cpp")
plan(after_impl)
expect("${after_impl}" "implementation touched" "${impl_object}" TRUE)
expect("${after_impl}" "implementation touched" "${link_step}" TRUE)
expect("${after_impl}" "implementation touched" "${client_object}" FALSE)
handle_run(${NINJA} -C "${build}")

execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH "${copy}/src/Handle.h")
plan(after_interface)
expect("${after_interface}" "interface touched" "${impl_object}" TRUE)
expect("${after_interface}" "interface touched" "${client_object}" TRUE)
expect("${after_interface}" "interface touched" "${link_step}" TRUE)

if(failures)
  message(FATAL_ERROR "the build does not keep the client apart from the record:${failures}")
endif()
message(STATUS "implementation edits leave the client object alone; interface edits rebuild both")
