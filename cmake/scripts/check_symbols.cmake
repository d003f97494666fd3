# Checks the symbols that a shared library exports against the committed list
# of its symbols file, with dpkg-gensymbols, and writes the symbols file of
# its Debian package. Fails, showing dpkg-gensymbols' difference, when the
# library exports a symbol that the list lacks or lacks one that it names.
# The list holds the symbol lines alone (" NAME@Base FIRST-VERSION"); the
# header, "SONAME PACKAGE #MINVER#", is the build's.
# VERSION is the package's own, Debian revision and all, which is above the
# version of every symbol in the list: dpkg-gensymbols lets a symbol that
# first appeared in the version that it is given disappear unnoticed.
# usage: cmake -DDPKG_GENSYMBOLS=... -DLIBRARY=libhandle.so.1.2.0 -DSONAME=libhandle.so.1
#              -DPACKAGE=libhandle1 -DVERSION=1.2.0-1 -DSYMBOLS=list -DOUTPUT=symbols -DWORK_DIR=...
#              -P check_symbols.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(READ "${SYMBOLS}" list)
file(WRITE "${WORK_DIR}/reference" "${SONAME} ${PACKAGE} #MINVER#\n${list}")
# -c4: any symbol or library added or lost is an error.
execute_process(COMMAND "${DPKG_GENSYMBOLS}" -c4 "-p${PACKAGE}" "-v${VERSION}" "-e${LIBRARY}"
                        "-I${WORK_DIR}/reference" "-O${WORK_DIR}/symbols"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} does not export the symbols that ${SYMBOLS} lists; when the change "
                      "is meant, the list changes with it, and so does the ABI baseline (docs/abi.md):\n"
                      "${out}${err}")
endif()
file(COPY_FILE "${WORK_DIR}/symbols" "${OUTPUT}" ONLY_IF_DIFFERENT)
