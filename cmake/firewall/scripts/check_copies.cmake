# Fails unless a client's copy of CLASS calls the class's own copy OPERATION,
# construction or assignment, which the library defines: the probes found
# the copy allowed (VERDICT, the claim's verdict of run_probes.cmake), and
# OBJECT, a client's copy compiled against the header alone, needs the
# operation's symbol and does not define it; where OBJECT is missing, the
# compiler's output beside it (its name ending in .log) says why. A copy
# that is implicit or defaulted in the header copies the pointer, and is
# inline in every client, or no call at all; one that is deleted does not
# compile.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED TEST VERDICT OBJECT NM CXXFILT CLASS OPERATION)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/process.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../probes/verdict.cmake")
handle_probe_verdict("${TEST}" "${VERDICT}" verdict)
if(NOT verdict_PASSED)
  message(FATAL_ERROR "${verdict_SENTENCE}\n${verdict_DETAILS}")
endif()
if(NOT EXISTS "${OBJECT}")
  # The probes compiled the header: what failed is the copy itself.
  string(REGEX REPLACE "\\.[^./]*$" ".log" log "${OBJECT}")
  set(said "")
  if(EXISTS "${log}")
    file(READ "${log}" said)
  endif()
  message(FATAL_ERROR "${TEST}: a client's copy ${OPERATION} of ${CLASS} does not compile (${OBJECT}); the "
                      "compiler says:\n${said}")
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

# The class by the name of its definition, with its template arguments,
# as the symbols name it: Cache<int>::Cache(Cache<int> const&).
set(defined "${CLASS}")
if(EXISTS "${work}/class.txt")
  file(READ "${work}/class.txt" defined)
endif()
string(REGEX REPLACE "^.*::" "" name "${defined}")
handle_regex_escape(scope "${defined}")
handle_regex_escape(name "${name}")
set(type "${scope}(<[^()]*>)?")
if(OPERATION STREQUAL "construction")
  set(wanted "${type}::${name}\\(${type} const&\\)")
  set(shown "${CLASS}'s copy constructor")
else()
  set(wanted "${type}::operator=\\(${type} const&\\)")
  set(shown "${CLASS}'s copy assignment")
endif()
if(NOT names MATCHES "(^|\n)(${wanted})\n")
  message(FATAL_ERROR "${TEST}: a client's copy of ${CLASS} does not call ${shown} in the library: it is implicit or "
                      "defined in the header, and copies the pointer; declare it in the header and define it in "
                      "the library. The object needs:\n${names}")
endif()
message(STATUS "${TEST}: a client's copy of ${CLASS} calls ${CMAKE_MATCH_2}, which the library defines")
