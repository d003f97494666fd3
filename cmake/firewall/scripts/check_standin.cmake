# Runs the programs PROGRAMS of the Ninja tree BUILD_DIR (NINJA,
# NINJA_FILE) against a stand-in of the library LIBRARY (LINKER_FILE, the
# file that programs link, where it is another), built from the library's
# own objects and commands with the records RECORDS, which SOURCES define,
# laid out as LAYOUT (standin.cmake; UNITS, the units that may define them,
# or every unit with an extension of EXTENSIONS); or, without LAYOUT,
# against the library itself. A STATIC library's programs are linked again
# with the stand-in; a SHARED library's load it in the library's place,
# under the name LOADED, as run_program.cmake says (FORMAT, EMULATOR). Each
# must exit 0, or, with RUN, the command that runs it, be judged right by
# RUN. CHECK names the check, CLASS the class, for the messages.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED CHECK CLASS BUILD_DIR NINJA NINJA_FILE LIBRARY TYPE PROGRAMS FORMAT WORK_DIR
                        OPTIONAL LINKER_FILE LAYOUT RECORDS SOURCES UNITS EXTENSIONS LOADED EMULATOR RUN)
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/standin.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/run_program.cmake")
foreach(program IN LISTS PROGRAMS)
  if(NOT EXISTS "${program}")
    message(FATAL_ERROR "${CHECK}: ${program}, the program that it runs, is not built: build the project first")
  endif()
endforeach()
if(NOT LINKER_FILE)
  set(LINKER_FILE "${LIBRARY}")
endif()

set(library "${LIBRARY}")
set(linker "${LINKER_FILE}")
set(what "the library as it is built")
if(LAYOUT)
  list(JOIN RECORDS ", " records)
  set(what "${records} laid out as ${LAYOUT}")
  handle_firewall_script_standin(${LAYOUT} "${WORK_DIR}/standin" "${CHECK}: ${CLASS}'s library" standin)
  list(JOIN standin_UNITS ", " units)
  message(STATUS "the library built with ${what}: ${units} compiled again, linked as the build links it")
  set(library "${standin_LIBRARY}")
  set(linker "${standin_LINKER_FILE}")
  if(TYPE STREQUAL "SHARED" AND LOADED AND NOT FORMAT STREQUAL "PE")
    # Where the loader looks for it: its SONAME.
    file(COPY_FILE "${library}" "${WORK_DIR}/standin/lib/${LOADED}" ONLY_IF_DIFFERENT)
    set(library "${WORK_DIR}/standin/lib/${LOADED}")
  endif()
endif()

set(failures "")
foreach(program IN LISTS PROGRAMS)
  get_filename_component(name "${program}" NAME)
  set(run_with "")
  if(TYPE STREQUAL "STATIC" AND LAYOUT)
    handle_firewall_relink("${BUILD_DIR}" "${NINJA}" "${NINJA_FILE}" "${program}" "${LINKER_FILE}" "${linker}"
                           "${WORK_DIR}/bin" program)
  elseif(TYPE STREQUAL "SHARED")
    set(run_with LIBRARY "${library}" LOADED "${LOADED}" FORMAT "${FORMAT}")
  endif()
  handle_firewall_run_program("${program}" "${WORK_DIR}/run-${name}" run ${run_with} EMULATOR ${EMULATOR}
                              RUN ${RUN})
  message(STATUS "${run_OUTPUT}")
  if(NOT run_STATUS EQUAL 0)
    string(APPEND failures "\n  ${name} failed (${run_STATUS}) with ${what}:\n${run_OUTPUT}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${CHECK}: a program that uses ${CLASS} only through its header fails with ${what}, "
                      "so something that it compiled knows the record's layout:${failures}")
endif()
message(STATUS "${CHECK}: every program passes with ${what}")
