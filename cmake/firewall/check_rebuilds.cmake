# What a change of the record rebuilds, in a copy of the sources, never the
# real ones: the unit UNIT and the clients CLIENTS, compiled as their target
# compiles them, with Ninja. The files that they include from the sources
# (ROOT, less BINARY_ROOT, whose generated headers stay where they are) are
# copied, as Ninja's record of their dependencies names them; then the
# record RECORD is changed where the copy defines it, its fields reordered
# and then one added (record_layout.cmake), and after each change Ninja's
# dry run must compile the unit and no client. Touching the copy of HEADER,
# as a control that the plan does follow the clients' includes, must compile
# both.
# usage: cmake -DWORK_DIR=... -DNINJA=... -DCXX=... [-DTOOLCHAIN=...] -DROOT=... -DBINARY_ROOT=...
#              -DUNIT=... -DCLIENTS=... -DHEADER=... -DRECORD=... -DINCLUDES=... -DDEFINITIONS=...
#              -DFEATURES=... -DCLIENT_INCLUDES=... -DCLIENT_DEFINITIONS=... -P check_rebuilds.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ninja_plan.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_layout.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(copy "${WORK_DIR}/sources")

# Writes, configures and builds the project in `dir` that compiles `unit`
# and `clients` with the include folders `includes` and `client_includes`.
function(build_project dir unit clients includes client_includes)
  string(REPLACE ";" " " features "${FEATURES}")
  file(WRITE "${dir}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(firewall_rebuilds LANGUAGES CXX)
add_library(unit OBJECT \"${unit}\")
target_include_directories(unit PRIVATE [==[${includes}]==])
target_compile_definitions(unit PRIVATE [==[${DEFINITIONS}]==])
add_library(clients OBJECT [==[${clients}]==])
target_include_directories(clients PRIVATE [==[${client_includes}]==])
target_compile_definitions(clients PRIVATE [==[${CLIENT_DEFINITIONS}]==])
foreach(target unit clients)
  target_compile_features(\${target} PRIVATE ${features})
endforeach()
")
  set(options -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}" "-DCMAKE_CXX_COMPILER=${CXX}")
  if(TOOLCHAIN)
    list(APPEND options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
  endif()
  handle_run(${CMAKE_COMMAND} -S "${dir}" -B "${dir}/build" ${options})
  handle_run("${NINJA}" -C "${dir}/build")
endfunction()

# The files of the sources that the unit and the clients include, from a
# first build of them where they are.
build_project("${WORK_DIR}/first" "${UNIT}" "${CLIENTS}" "${INCLUDES}" "${CLIENT_INCLUDES}")
handle_run("${NINJA}" -C "${WORK_DIR}/first/build" -t deps)
string(REGEX MATCHALL "\n    [^\n]+" dependencies "\n${out}")
list(TRANSFORM dependencies STRIP)
set(files "${UNIT}" ${CLIENTS} "${HEADER}")
foreach(file IN LISTS dependencies)
  get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${WORK_DIR}/first/build")
  file(RELATIVE_PATH in_root "${ROOT}" "${file}")
  file(RELATIVE_PATH in_binary "${BINARY_ROOT}" "${file}")
  if(NOT in_root MATCHES "^\\.\\./" AND in_binary MATCHES "^\\.\\./")
    list(APPEND files "${file}")
  endif()
endforeach()
list(REMOVE_DUPLICATES files)
# Sets `var` to `path` with every folder of the sources that lies outside
# BINARY_ROOT moved into the copy.
function(copied var path)
  set(result "")
  foreach(item IN LISTS path)
    file(RELATIVE_PATH in_root "${ROOT}" "${item}")
    file(RELATIVE_PATH in_binary "${BINARY_ROOT}" "${item}")
    if(IS_ABSOLUTE "${item}" AND NOT in_root MATCHES "^\\.\\./" AND in_binary MATCHES "^\\.\\./")
      set(item "${copy}/${in_root}")
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()
foreach(file IN LISTS files)
  copied(to "${file}")
  file(COPY_FILE "${file}" "${to}" RESULT status)
  if(status)
    get_filename_component(folder "${to}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${file}" "${to}")
  endif()
endforeach()
list(JOIN files "\n  " shown)
message(STATUS "copied, of the sources:\n  ${shown}")

copied(unit "${UNIT}")
copied(clients "${CLIENTS}")
copied(includes "${INCLUDES}")
copied(client_includes "${CLIENT_INCLUDES}")
copied(header "${HEADER}")
build_project("${WORK_DIR}/second" "${unit}" "${clients}" "${includes}" "${client_includes}")
set(build "${WORK_DIR}/second/build")

# The file of the copy that defines the record: the unit, or else a header.
set(record_file "")
foreach(file IN LISTS files)
  copied(file "${file}")
  file(READ "${file}" text)
  handle_read_record(text "${RECORD}" record)
  if(record_FOUND AND NOT record_ERROR)
    set(record_file "${file}")
    break()
  endif()
endforeach()
if(NOT record_file)
  message(FATAL_ERROR "no file that ${UNIT} or its clients include defines ${RECORD} so that it can be read")
endif()
message(STATUS "${RECORD} is defined in ${record_file}")

set(failures "")
# Records in `failures` whether the plan after `what` compiles the unit
# (`wanted_unit`) and the clients (`wanted_clients`).
function(expect what wanted_unit wanted_clients)
  handle_ninja_plan("${NINJA}" "${build}" units plan)
  string(REGEX MATCHALL "Building CXX object CMakeFiles/unit\\.dir/[^\n]*" unit_steps "${plan}")
  string(REGEX MATCHALL "Building CXX object CMakeFiles/clients\\.dir/[^\n]*" client_steps "${plan}")
  if(wanted_unit AND NOT unit_steps)
    string(APPEND failures "\n  ${what}: the unit is not compiled again")
  endif()
  list(LENGTH clients count)
  list(LENGTH client_steps compiled)
  if(wanted_clients AND NOT compiled EQUAL count)
    string(APPEND failures "\n  ${what}: expected every client to be compiled again, not:${client_steps}")
  elseif(NOT wanted_clients AND client_steps)
    list(JOIN client_steps "\n    " client_steps)
    string(APPEND failures "\n  ${what}: clients are compiled again:\n    ${client_steps}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A second's pause before each edit, so that even a file system with coarse
# timestamps sees the edited file as newer than what was built from it.
foreach(layout reordered grown)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  file(READ "${record_file}" text)
  handle_relayout_record(text "${RECORD}" ${layout} text)
  file(WRITE "${record_file}" "${text}")
  expect("${RECORD} changed (${layout})" TRUE FALSE)
  handle_run("${NINJA}" -C "${build}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
file(TOUCH "${header}")
expect("${header} touched" TRUE TRUE)
if(failures)
  message(FATAL_ERROR "the build does not keep the clients apart from the record:${failures}")
endif()
message(STATUS "changes to ${RECORD} compile the unit again and no client; the header compiles both")
