# The negative control of the build's symbols check: runs the check
# (cmake/scripts/check_symbols.cmake) on the built library with a copy of the
# committed list that is wrong in one way, and fails unless the check fails
# and shows the symbol:
#   added  the list lacks a symbol that the library exports
#   lost   the list names a symbol that the library does not export
# usage: cmake -DCHANGE=added|lost -DLIBRARY=... -DSYMBOLS=list -DCHECK=check_symbols.cmake -DDPKG_GENSYMBOLS=...
#              -DSONAME=libhandle.so.1 -DVERSION=1.2.0 -DDEB_VERSION=1.2.0-1 -DWORK_DIR=...
#              -P check_symbols_caught.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" package "${SONAME}")
file(READ "${SYMBOLS}" list)
if(CHANGE STREQUAL "added")
  string(REGEX MATCH "^ ([^@\n]+)@Base [^\n]*\n" line "${list}")
  set(symbol "${CMAKE_MATCH_1}")
  string(REPLACE "${line}" "" list "${list}")
  # dpkg-gensymbols shows it as a line that the library adds (CMake's
  # message indents the lines).
  set(shown "\n *\\+ ${symbol}@Base ")
elseif(CHANGE STREQUAL "lost")
  set(symbol _ZN6Handle4gone_from_the_libraryEv)
  string(APPEND list " ${symbol}@Base ${VERSION}\n")
  # ... and this as one that it marks missing.
  set(shown "\n *\\+#MISSING: [^#]*# ${symbol}@Base ")
else()
  message(FATAL_ERROR "unknown CHANGE '${CHANGE}'")
endif()
if(NOT symbol)
  message(FATAL_ERROR "${SYMBOLS} names no symbol to leave out")
endif()
file(WRITE "${WORK_DIR}/list" "${list}")
execute_process(COMMAND ${CMAKE_COMMAND} "-DDPKG_GENSYMBOLS=${DPKG_GENSYMBOLS}" "-DLIBRARY=${LIBRARY}"
                        "-DSONAME=${SONAME}" "-DPACKAGE=${package}" "-DVERSION=${DEB_VERSION}"
                        "-DSYMBOLS=${WORK_DIR}/list" "-DOUTPUT=${WORK_DIR}/symbols" "-DWORK_DIR=${WORK_DIR}/check"
                        -P "${CHECK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the symbols check passed with ${symbol} ${CHANGE}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${shown}")
  message(FATAL_ERROR "the symbols check failed with ${symbol} ${CHANGE}, but does not show it:\n${out}${err}")
endif()
message(STATUS "the symbols check fails with ${symbol} ${CHANGE}, and shows it:\n${err}")
