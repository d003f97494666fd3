# Runs a checking program, compiled once against the interface alone, with a
# build of the unit, and fails unless it exits 0: a static build's program
# linked with that unit (BUILD, the program's target, is built first); a
# shared build's real program with LIBRARY loaded in place of the library
# that it was linked with, LOADED (BUILD, the library's target, is built
# first): an ELF library's folder goes first on LD_LIBRARY_PATH, and the
# loader must be seen to take LOADED from it; a DLL goes beside a copy of the
# program, the first place where Windows looks. A cross build's programs run
# under EMULATOR, which is given the loader's variables with qemu-user's -E.
# RUN, if given, is the command that runs the program (and its emulator),
# which follow it, and judges the run, in place of the exit status alone.
# READ, if given, are the layout's units through the preprocessor: their line
# markers must never name the header NOT_READ, whose variant they are built
# against in its place.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED PROGRAM FORMAT WORK_DIR OPTIONAL BUILD_DIR CONFIG BUILD LIBRARY LOADED EMULATOR RUN READ NOT_READ)
# A program run as it stands, as CI's swaps run them, needs no build tree.
if((BUILD OR READ) AND NOT DEFINED BUILD_DIR)
  message(FATAL_ERROR "check_layout.cmake needs BUILD_DIR, the build tree, to build BUILD or to read READ")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")
if(BUILD)
  handle_build_targets(${BUILD})
endif()
if(READ)
  file(REAL_PATH "${NOT_READ}" real)
  foreach(unit IN LISTS READ)
    file(STRINGS "${unit}" markers REGEX "^# [0-9]+ \"")
    foreach(marker IN LISTS markers)
      string(REGEX REPLACE "^# [0-9]+ \"([^\"]*)\".*$" "\\1" file "${marker}")
      get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${BUILD_DIR}")
      if(EXISTS "${file}")
        file(REAL_PATH "${file}" file)
      endif()
      if(file STREQUAL real)
        message(FATAL_ERROR "a unit of this layout's build reads ${NOT_READ}, not its variant: ${unit}")
      endif()
    endforeach()
  endforeach()
  message(STATUS "no unit of this layout's build reads ${NOT_READ}")
endif()
# The program runs in WORK_DIR: the files, given from where this runs.
foreach(file PROGRAM LIBRARY)
  if(${file})
    get_filename_component(${file} "${${file}}" ABSOLUTE)
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(program "${PROGRAM}")
set(environment "")
if(LOADED AND FORMAT STREQUAL "PE")
  file(COPY "${PROGRAM}" "${LIBRARY}" DESTINATION "${WORK_DIR}")
  get_filename_component(name "${PROGRAM}" NAME)
  set(program "${WORK_DIR}/${name}")
  message(STATUS "run beside ${LIBRARY}, in ${WORK_DIR}")
elseif(LOADED)
  get_filename_component(folder "${LIBRARY}" DIRECTORY)
  # The loader's variables are for the program alone: an emulator, a program
  # of the host, is given them as its own -E NAME=VALUE.
  if(EMULATOR)
    set(environment -E "LD_LIBRARY_PATH=${folder}")
    set(trace ${EMULATOR} ${environment} -E LD_TRACE_LOADED_OBJECTS=1 "${program}")
  else()
    set(environment "LD_LIBRARY_PATH=${folder}")
    set(trace ${CMAKE_COMMAND} -E env ${environment} LD_TRACE_LOADED_OBJECTS=1 "${program}")
  endif()
  execute_process(COMMAND ${trace} RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE err)
  handle_regex_escape(loaded "${LOADED}")
  if(NOT listed MATCHES "[ \t]${loaded} => ([^ \n]*)")
    message(FATAL_ERROR "the loader lists no ${LOADED} for ${program} (status ${status}):\n${listed}${err}")
  endif()
  file(REAL_PATH "${CMAKE_MATCH_1}" taken)
  file(REAL_PATH "${LIBRARY}" wanted)
  if(NOT taken STREQUAL wanted)
    message(FATAL_ERROR "the loader takes ${LOADED} from ${CMAKE_MATCH_1}, not ${LIBRARY}")
  endif()
  message(STATUS "the loader takes ${LOADED} from ${LIBRARY}")
endif()

if(EMULATOR)
  set(command ${EMULATOR} ${environment} "${program}")
elseif(environment)
  set(command ${CMAKE_COMMAND} -E env ${environment} "${program}")
else()
  set(command "${program}")
endif()
execute_process(COMMAND ${RUN} ${command} WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "${RUN} ${command}: status ${status}\n${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the checking program failed (${status}) with this build of the unit:\n${out}${err}")
endif()
