# What a change of the record rebuilds, in a copy of the sources, never the
# real ones: the units UNITS of the library and the clients CLIENTS, each
# compiled with Ninja with the settings that SETTINGS says it has in the
# build, whose generated headers it reads where they are. The files that
# they include from the sources (ROOT, less BINARY_ROOT) are copied, as
# Ninja's record of their dependencies names them: the build's own, which
# DEPENDENCIES holds (record_dependencies.cmake) where the build is Ninja's,
# or else that of a first build of them where they are;
# then the record RECORD is changed where the copy of SOURCE (a unit, or a
# header) defines it, its fields reordered and then one added
# (record_layout.cmake), and after each change Ninja's dry run must compile
# every unit that includes SOURCE and no client. Touching the copy of HEADER,
# as a control that the plan does follow the clients' includes, must compile
# every client.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED CONFIG WORK_DIR NINJA CXX ROOT BINARY_ROOT UNITS CLIENTS HEADER SOURCE RECORD SETTINGS
                        OPTIONAL TOOLCHAIN DEPENDENCIES)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_plan.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_layout.cmake")
include("${SETTINGS}")
file(REMOVE_RECURSE "${WORK_DIR}")
set(copy "${WORK_DIR}/sources")

# Writes, configures and builds the project in `dir` that compiles `units`
# and `clients` with the include folders `includes` and `client_includes`.
function(build_project dir units clients includes client_includes)
  set(text "cmake_minimum_required(VERSION 3.25)
project(firewall_rebuilds LANGUAGES CXX)
add_library(unit OBJECT [==[${units}]==])
add_library(clients OBJECT [==[${clients}]==])
")
  foreach(who unit client)
    set(target ${who})
    if(who STREQUAL "client")
      set(target clients)
      set(${who}_INCLUDE_DIRECTORIES "${client_includes}")
    else()
      set(${who}_INCLUDE_DIRECTORIES "${includes}")
    endif()
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS CXX_STANDARD CXX_EXTENSIONS)
      if(NOT "${${who}_${property}}" STREQUAL "")
        string(APPEND text "set_property(TARGET ${target} PROPERTY ${property} [==[${${who}_${property}}]==])\n")
      endif()
    endforeach()
    if(${who}_COMPILE_FEATURES)
      string(APPEND text "target_compile_features(${target} PRIVATE ${${who}_COMPILE_FEATURES})\n")
    endif()
  endforeach()
  file(WRITE "${dir}/CMakeLists.txt" "${text}")
  set(options -G Ninja "-DCMAKE_MAKE_PROGRAM=${NINJA}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_BUILD_TYPE=${CONFIG}"
              "-DCMAKE_CXX_FLAGS=${cxx_flags}")
  if(TOOLCHAIN)
    list(APPEND options "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
  endif()
  handle_run(${CMAKE_COMMAND} -S "${dir}" -B "${dir}/build" ${options})
  handle_run("${NINJA}" -C "${dir}/build")
endfunction()

# The files of the sources that the units and the clients include.
if(DEPENDENCIES)
  file(STRINGS "${DEPENDENCIES}" records)
else()
  build_project("${WORK_DIR}/first" "${UNITS}" "${CLIENTS}" "${unit_INCLUDE_DIRECTORIES}"
                "${client_INCLUDE_DIRECTORIES}")
  handle_ninja_dependencies("${NINJA}" "${WORK_DIR}/first/build" records)
endif()
set(files ${UNITS} ${CLIENTS} "${HEADER}" "${SOURCE}")
foreach(record IN LISTS records)
  string(REGEX REPLACE "^[^=]*=" "" record "${record}")
  string(REPLACE "|" ";" record "${record}")
  list(APPEND files ${record})
endforeach()
set(kept "")
foreach(file IN LISTS files)
  file(RELATIVE_PATH in_root "${ROOT}" "${file}")
  file(RELATIVE_PATH in_binary "${BINARY_ROOT}" "${file}")
  if(NOT in_root MATCHES "^\\.\\./" AND in_binary MATCHES "^\\.\\./")
    list(APPEND kept "${file}")
  endif()
endforeach()
set(files "${kept}")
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
  get_filename_component(folder "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${file}" "${to}")
endforeach()
list(JOIN files "\n  " shown)
message(STATUS "copied, of the sources:\n  ${shown}")

copied(units "${UNITS}")
copied(clients "${CLIENTS}")
copied(includes "${unit_INCLUDE_DIRECTORIES}")
copied(client_includes "${client_INCLUDE_DIRECTORIES}")
copied(header "${HEADER}")
copied(record_file "${SOURCE}")
build_project("${WORK_DIR}/second" "${units}" "${clients}" "${includes}" "${client_includes}")
set(build "${WORK_DIR}/second/build")

# The objects of the copy: the clients', and those of the units that read
# the file that defines the record, or the header.
handle_ninja_dependencies("${NINJA}" "${build}" records)
set(client_objects "")
set(record_readers "")
set(header_readers "")
foreach(record IN LISTS records)
  string(REGEX MATCH "^[^=]*" object "${record}")
  string(REGEX REPLACE "^[^=]*=" "" read "${record}")
  string(REPLACE "|" ";" read "${read}")
  if(object MATCHES "(^|/)CMakeFiles/clients\\.dir/")
    list(APPEND client_objects "${object}")
  elseif(record_file IN_LIST read)
    list(APPEND record_readers "${object}")
  endif()
  if(object MATCHES "(^|/)CMakeFiles/unit\\.dir/" AND header IN_LIST read)
    list(APPEND header_readers "${object}")
  endif()
endforeach()
if(NOT record_readers)
  message(FATAL_ERROR "no unit of the copy reads ${record_file}, which should define ${RECORD}")
endif()
list(JOIN record_readers ", " shown)
message(STATUS "${RECORD} is defined in ${record_file}, which ${shown} read")

set(failures "")
# Records in `failures` whether the plan after `what` compiles each object
# of `wanted` and none of `unwanted`.
function(expect what wanted unwanted)
  handle_ninja_plan("${NINJA}" "${build}" units plan)
  string(REGEX MATCHALL "Building CXX object [^\n]*\\.o" steps "${plan}")
  list(TRANSFORM steps REPLACE "^Building CXX object " "")
  foreach(object IN LISTS wanted)
    if(NOT object IN_LIST steps)
      string(APPEND failures "\n  ${what}: ${object} is not compiled again")
    endif()
  endforeach()
  foreach(object IN LISTS unwanted)
    if(object IN_LIST steps)
      string(APPEND failures "\n  ${what}: ${object}, a client's, is compiled again")
    endif()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Touches `file` again until its time is past the last build's end, as Ninja
# records it: at once where the file system keeps fine times, within a
# second where it keeps coarse ones.
function(newer_than_the_build file)
  file(TIMESTAMP "${build}/.ninja_log" built "%s%f")
  file(TIMESTAMP "${file}" changed "%s%f")
  while(NOT changed GREATER built)
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
    file(TOUCH "${file}")
    file(TIMESTAMP "${file}" changed "%s%f")
  endwhile()
endfunction()

foreach(layout reordered grown)
  file(READ "${record_file}" text)
  handle_relayout_record(text "${RECORD}" ${layout} text)
  file(WRITE "${record_file}" "${text}")
  newer_than_the_build("${record_file}")
  expect("${RECORD} changed (${layout})" "${record_readers}" "${client_objects}")
  handle_run("${NINJA}" -C "${build}")
endforeach()
file(TOUCH "${header}")
newer_than_the_build("${header}")
expect("${header} touched" "${client_objects};${header_readers}" "")
if(failures)
  message(FATAL_ERROR "the build does not keep the clients apart from the record:${failures}")
endif()
message(STATUS "changes to ${RECORD} compile again the units that read it and no client; the header compiles "
               "every client")
