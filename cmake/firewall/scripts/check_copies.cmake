# Fails unless a client's copy of CLASS, compiled in OBJECT against the
# header alone (BUILD, its target, is built first), calls the class's own
# copy OPERATION, construction or assignment, which the library defines: its
# symbol must be one that the object needs and does not define. A copy that
# is implicit or defaulted in the header copies the pointer, and is inline
# in every client, or no call at all; one that is deleted does not compile.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED BUILD_DIR CONFIG BUILD OBJECT NM CXXFILT CLASS OPERATION)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/build_step.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --config "${CONFIG}" --target ${BUILD}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a client's copy of ${CLASS} does not compile, so the class does not define both of its "
                      "copy operations:\n${out}${err}")
endif()

# The symbols that the object needs, demangled: an import through a DLL's
# table (__imp_, and the leading underscore of 32-bit Windows) as the symbol.
handle_run("${NM}" --undefined-only "${OBJECT}")
string(REGEX MATCHALL "[^\n]+" needed "${out}")
list(TRANSFORM needed REPLACE "^ *[A-Za-z] +" "")
list(TRANSFORM needed REPLACE "^_?_imp_+" "_")
list(TRANSFORM needed REPLACE "^__Z" "_Z")
string(REPLACE ";" "\n" symbols "${needed}")
get_filename_component(work "${OBJECT}" DIRECTORY)
file(WRITE "${work}/needed-${OPERATION}.txt" "${symbols}\n")
execute_process(COMMAND "${CXXFILT}" INPUT_FILE "${work}/needed-${OPERATION}.txt" OUTPUT_VARIABLE names
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CXXFILT} failed (${status})")
endif()

string(REGEX REPLACE "^.*::" "" name "${CLASS}")
if(OPERATION STREQUAL "construction")
  set(wanted "${CLASS}::${name}(${CLASS} const&)")
else()
  set(wanted "${CLASS}::operator=(${CLASS} const&)")
endif()
handle_regex_escape(wanted_regex "${wanted}")
if(NOT names MATCHES "(^|\n)${wanted_regex}\n")
  message(FATAL_ERROR "a client's copy of ${CLASS} does not call ${wanted}: the copy ${OPERATION} is implicit or "
                      "defined in the header, and copies the pointer; declare it in the header and define it in "
                      "the library. The object needs:\n${names}")
endif()
message(STATUS "a client's copy of ${CLASS} calls ${wanted}, which the library defines")
