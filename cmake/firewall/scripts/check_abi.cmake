# The binary interface of shared libraries, as libabigail reads it from their
# debug information, restricted to what the headers that a client compiles
# declare (the non-system headers that the preprocessed PREPROCESSED
# reached, by their names): the record, which they only name, is not part
# of it. With LAYOUTS, the stand-ins of the first library, with RECORDS laid
# out as each layout (as_built/standin.cmake: BUILD_DIR, NINJA, NINJA_FILE,
# LINKER_FILE, SOURCES, UNITS, EXTENSIONS), are built and compared too.
#   MODE=check          every library of LIBRARIES has BASELINE's interface;
#                       without BASELINE, fails and prints the command that
#                       makes it
#   MODE=check-changed  the same comparison must find a change in each: it
#                       shows that `check` can fail
#   MODE=dump           writes the first library's interface to OUT, with no
#                       path of this machine in it
# abidiff's status is a bit mask: 1 error, 2 usage, 4 a change of the ABI, 8
# an incompatible one; any change fails `check`.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED MODE LIBRARIES PREPROCESSED ABIDW WORK_DIR
                        OPTIONAL ABIDIFF BASELINE OUT LAYOUTS BUILD_DIR NINJA NINJA_FILE LINKER_FILE RECORDS SOURCES
                        UNITS EXTENSIONS)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/standin.cmake")
list(GET LIBRARIES 0 LIBRARY)
set(standins "")
foreach(layout IN LISTS LAYOUTS)
  # A record that a unit builds by aggregate initialisation keeps its layout:
  # the interface is read through the others'.
  handle_firewall_script_standin(${layout} "${WORK_DIR}/standin-${layout}" "${LIBRARY}" standin KEEP_BRACED)
  list(APPEND LIBRARIES "${standin_LIBRARY}")
  list(APPEND standins "${standin_LIBRARY}")
endforeach()
file(READ "${PREPROCESSED}" preprocessed)
handle_cpp_user_text("${preprocessed}" unused headers)
# libabigail counts a type as public when a header of the folder that it is
# given, by the header's name, declares it: a folder of copies of those
# headers, and of no other.
set(public "${WORK_DIR}/public")
file(REMOVE_RECURSE "${public}")
file(MAKE_DIRECTORY "${public}")
file(COPY ${headers} DESTINATION "${public}")
set(header_options --headers-dir "${public}")

# Sets `var` to the interface of `library` as XML, with no path of this
# machine in it.
function(dump library var)
  handle_run("${ABIDW}" --drop-private-types --exported-interfaces-only ${header_options} --no-corpus-path
             --no-comp-dir-path --no-show-locs "${library}")
  if(NOT out MATCHES "<class-decl name='")
    message(FATAL_ERROR "abidw read no class from ${library}: a build without debug information has no interface to compare")
  endif()
  # The translation unit's path is the one path left: its name stays.
  string(REGEX REPLACE "(<abi-instr [^>]*path=')[^']*/" "\\1" out "${out}")
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

list(GET LIBRARIES 0 first)
if(MODE STREQUAL "dump")
  dump("${first}" interface)
  file(WRITE "${OUT}" "${interface}")
  message(STATUS "wrote the interface of ${first} to ${OUT}")
  return()
endif()
if(NOT EXISTS "${BASELINE}")
  list(JOIN headers ", " read)
  message(FATAL_ERROR "there is no ABI baseline ${BASELINE}. Make it from this build, check that it shows the "
                      "operations that the header exports, and commit it:\n"
                      "  ${CMAKE_COMMAND} -DMODE=dump \"-DLIBRARIES=${first}\" \"-DPREPROCESSED=${PREPROCESSED}\" "
                      "\"-DABIDW=${ABIDW}\" \"-DWORK_DIR=${WORK_DIR}\" \"-DOUT=${BASELINE}\" -P \"${CMAKE_CURRENT_LIST_FILE}\"")
endif()
file(STRINGS "${BASELINE}" paths REGEX "='/")
if(paths)
  message(FATAL_ERROR "${BASELINE} holds a path of the machine that made it: ${paths}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
# A stand-in may export an instance of a standard template that the library
# inlines, or inline one that the library exports, as another layout of a
# record changes what the compiler inlines: a std:: function that a stand-in
# adds or lacks is no change of the interface.
set(standin_rules "${WORK_DIR}/standin.suppr")
file(WRITE "${standin_rules}" "[suppress_function]\n  change_kind = added-function\n  name_regexp = ^std::\n"
                              "[suppress_function]\n  change_kind = deleted-function\n  name_regexp = ^std::\n")
set(failures "")
set(k 0)
foreach(library IN LISTS LIBRARIES)
  dump("${library}" interface)
  get_filename_component(name "${library}" NAME)
  set(current "${WORK_DIR}/${k}-${name}.abi")
  math(EXPR k "${k} + 1")
  file(WRITE "${current}" "${interface}")
  set(rules "")
  if(library IN_LIST standins)
    set(rules --suppressions "${standin_rules}")
  endif()
  execute_process(COMMAND "${ABIDIFF}" ${rules} "${BASELINE}" "${current}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE report ERROR_VARIABLE err)
  math(EXPR unusable "${status} & 3")
  math(EXPR changed "${status} & 12")
  if(NOT unusable EQUAL 0)
    message(FATAL_ERROR "abidiff could not compare ${library} with ${BASELINE} (status ${status}):\n${report}${err}")
  elseif(MODE STREQUAL "check" AND NOT changed EQUAL 0)
    string(APPEND failures "\n  the ABI of ${library} is not the baseline's (abidiff status ${status}):\n${report}")
  elseif(MODE STREQUAL "check-changed" AND changed EQUAL 0)
    string(APPEND failures "\n  abidiff found no change of the ABI in ${library}")
  else()
    message(STATUS "${library}: abidiff status ${status}\n${report}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${BASELINE}:${failures}")
endif()
