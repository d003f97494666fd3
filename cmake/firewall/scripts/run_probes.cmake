# The probes of a class (probe_text.cmake), judged at once: the header
# through the preprocessor, as a client compiles it (written to
# WORK_DIR/header.ii, which header_text reads), the class read from it, and
# the probe unit compiled as a client's unit is: with the command that the
# Ninja tree BUILD_DIR (NINJA, NINJA_FILE) holds for OBJECT, the object of a
# unit compiled against the library's interface, a client's unit (its own
# text is not read). Each claim of
# CLAIMS, the test PREFIX.CLAIM, gets its verdict in
# WORK_DIR/claims/CLAIM.txt, "pass", or "fail" and why, which check_claim.cmake
# reads; with copy_construction_defined or copy_assignment_defined among
# them, WORK_DIR/copies-OPERATION.o (construction, assignment) is the object
# that check_copies.cmake reads, and .log what the compiler said of it. CLASS,
# RECORD and SOURCE are the call's; COMPILER_ID the compiler's
# (CMAKE_CXX_COMPILER_ID); DELETE_WARNING the warning of a delete of an
# incomplete type, where the compiler has one. WHOLE_VERDICTS, NM and
# CXXFILT: see the end. In place of PREFIX, HEADER, CLASS, RECORD, SOURCE,
# CLAIMS and WORK_DIR, CLASSES and GROUP judge several classes of a library,
# one after the other: the classes N of GROUP (numbers, separated by commas)
# of the file CLASSES (library/register.cmake writes it), each in
# WORK_N/probes.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
set(one_class PREFIX HEADER CLASS RECORD SOURCE CLAIMS WORK_DIR)
if(DEFINED CLASSES)
  set(one_class GROUP)
endif()
handle_script_arguments(REQUIRED BUILD_DIR NINJA NINJA_FILE OBJECT COMPILER_ID ${one_class}
                        OPTIONAL DELETE_WARNING WHOLE_VERDICTS NM CXXFILT CLASSES)
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/pimpl_class.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../probes/probe_text.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../probes/diagnostics.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../probes/header_text.cmake")

# Writes each claim's verdict: why_CLAIM where it is set, else "pass".
function(write_verdicts)
  foreach(claim IN LISTS CLAIMS)
    if(DEFINED why_${claim} AND NOT why_${claim} STREQUAL "")
      file(WRITE "${WORK_DIR}/claims/${claim}.txt" "fail\n${why_${claim}}")
    else()
      file(WRITE "${WORK_DIR}/claims/${claim}.txt" "pass\n")
    endif()
  endforeach()
endfunction()

# Sets the verdict of `claim` to what the script `script`, run with ARGN,
# says: "pass", or "fail" and all that it printed.
function(judge_by claim script)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DTEST=${PREFIX}.${claim}" ${ARGN} -P "${CMAKE_CURRENT_LIST_DIR}/${script}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(status EQUAL 0)
    file(WRITE "${WORK_DIR}/claims/${claim}.txt" "pass\n")
  else()
    file(WRITE "${WORK_DIR}/claims/${claim}.txt" "fail\n${err}${out}")
  endif()
endfunction()

# A client's compile command, which every class's probes take.
handle_ninja_commands("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" command "${OBJECT}")
handle_compile_arguments("${command}" args)
handle_compile_parts("${args}" "${BUILD_DIR}" unit)

# The probes of the class that PREFIX, HEADER, CLASS, RECORD, SOURCE, CLAIMS
# and WORK_DIR name, in the caller's scope.
function(probe_class)
  file(REMOVE_RECURSE "${WORK_DIR}")
  file(MAKE_DIRECTORY "${WORK_DIR}/claims")

  # The header as a client's compiler reads it.
  set(header_text "${WORK_DIR}/header.ii")
  file(WRITE "${WORK_DIR}/header.cpp" "#include \"${HEADER}\"\n")
  handle_compile_command_as("${args}" "${WORK_DIR}/header.cpp" "${header_text}" PREPROCESS pre)
  handle_run_compile("${pre}" "${BUILD_DIR}" run)
  if(NOT run_STATUS EQUAL 0)
    foreach(claim IN LISTS CLAIMS)
      set(why_${claim} "${HEADER} does not go through the preprocessor as a client compiles it:\n${run_OUTPUT}")
    endforeach()
    write_verdicts()
    return()
  endif()
  file(READ "${header_text}" whole)
  handle_cpp_compact(whole header)
  handle_read_pimpl_class(header_TEXT "${CLASS}" "${RECORD}" class)
  # The name of the class's definition as its symbols carry it.
  if(class_SYMBOL)
    file(WRITE "${WORK_DIR}/class.txt" "${class_SYMBOL}")
  endif()

  # A field of the record, to reach: where the header defines it, or else
  # where SOURCE does.
  set(field "")
  set(defined_at "")
  handle_defined_name(header_TEXT "${RECORD}" record_name)
  handle_read_record(header_TEXT "${record_name}" record)
  if(record_FOUND)
    handle_cpp_origin(header_TEXT ${record_BODY_BEGIN} file line)
    set(defined_at "${file}:${line}")
  elseif(EXISTS "${SOURCE}")
    file(READ "${SOURCE}" source_text)
    handle_read_record(source_text "${record_name}" record)
  endif()
  if(record_FOUND AND NOT record_ERROR AND record_NAMES)
    list(GET record_NAMES 0 field)
  endif()
  # A record behind an inherited pointer is the record that the pointer
  # points to, or derives from it: one with no base cannot be what it holds.
  set(underived FALSE)
  string(REGEX REPLACE "^.*::" "" record_last "${record_name}")
  string(REGEX REPLACE "^.*::" "" pointee_last "${class_POINTEE}")
  if(class_INHERITED AND record_FOUND AND NOT record_ERROR AND NOT record_last STREQUAL pointee_last)
    if(record_BASES STREQUAL "")
      set(underived TRUE)
    endif()
  endif()

  set(claims "${CLAIMS}")
  if("one_pointer" IN_LIST claims AND (NOT class_FOUND OR class_ERROR OR class_POINTER STREQUAL "" OR underived))
    # Judged here: the class as the header defines it holds no pointer to read.
    list(REMOVE_ITEM claims one_pointer)
    if(NOT class_FOUND)
      set(why_one_pointer "the headers that a client of ${HEADER} compiles define no class ${CLASS}")
    elseif(class_ERROR)
      set(why_one_pointer "${class_ERROR}")
    elseif(underived)
      set(why_one_pointer "${class_FILE}:${class_LINE}: ${CLASS} holds its record through ${class_OWNER}::${class_POINTER}, a pointer to ${class_POINTEE}, but ${RECORD} derives from nothing (${SOURCE}), so it cannot be what that pointer holds")
    else()
      set(why_one_pointer "${class_FILE}:${class_LINE}: ${CLASS} declares no data member that names ${RECORD}, and none of its bases holds a pointer to a record: the class must hold one pointer to its record")
    endif()
    set(why_one_pointer "${PREFIX}.one_pointer: ${why_one_pointer}")
  endif()
  handle_probe_unit("${PREFIX}" "${CLASS}" "${RECORD}" "${HEADER}" class probe CLAIMS ${claims} FIELD "${field}"
                    DELETE_WARNING "${DELETE_WARNING}" DEFINED_AT "${defined_at}" SOURCE "${SOURCE}")
  file(WRITE "${WORK_DIR}/probe.cpp" "${probe}")
  set(limits "")
  if(COMPILER_ID MATCHES "Clang")
    set(limits -ferror-limit=0)
  elseif(COMPILER_ID STREQUAL "GNU")
    set(limits -fmax-errors=0)
  endif()
  handle_compile_command_as("${args}" "${WORK_DIR}/probe.cpp" "${WORK_DIR}/probe.o" COMPILE compile)
  handle_run_compile("${compile};-fsyntax-only;${limits}" "${BUILD_DIR}" run)
  file(WRITE "${WORK_DIR}/probe.log" "${run_OUTPUT}")
  handle_probe_diagnostics("${run_OUTPUT}" "${PREFIX}" "${claims}" said)
  if(NOT run_STATUS EQUAL 0 AND said_header STREQUAL "")
    set(found FALSE)
    foreach(claim IN LISTS claims)
      if(NOT said_${claim} STREQUAL "")
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      set(said_header "${run_OUTPUT}")
    endif()
  endif()
  # A header that does not compile on its own fails header_alone, and leaves
  # every other claim unjudged.
  foreach(claim IN LISTS claims)
    if(NOT said_header STREQUAL "" AND claim STREQUAL "header_alone")
      set(why_${claim} "${PREFIX}.header_alone: ${HEADER} does not compile on its own, as a client compiles it:\n${said_header}${said_header_alone}")
    elseif(NOT said_header STREQUAL "")
      set(why_${claim} "cannot be judged: ${HEADER} does not compile on its own, as ${PREFIX}.header_alone shows")
    elseif(NOT said_${claim} STREQUAL "")
      set(why_${claim} "${said_${claim}}")
    endif()
  endforeach()

  # The object of a client's copy, an operation each, for check_copies.cmake:
  # without warnings, which the user's flags may make errors, since what
  # the object needs is the claim, and a warning of the copy is none.
  foreach(operation construction assignment)
    if("copy_${operation}_defined" IN_LIST CLAIMS)
      set(copies "${WORK_DIR}/copies-${operation}")
      handle_probe_copies_unit("${CLASS}" "${HEADER}" ${operation} unit_text)
      file(WRITE "${copies}.cpp" "${unit_text}")
      handle_compile_command_as("${args}" "${copies}.cpp" "${copies}.o" COMPILE compile)
      handle_run_compile("${compile};-w" "${BUILD_DIR}" run)
      file(WRITE "${copies}.log" "${run_OUTPUT}")
    endif()
  endforeach()
  write_verdicts()
  message(STATUS "the probe of ${CLASS}: ${WORK_DIR}/probe.cpp")

  # With WHOLE_VERDICTS, as the call on a whole library judges each class
  # here, the claims that tests of their own judge for a call on one class:
  # header_text (where CLAIMS has it), and the calls of a client's copies.
  if(NOT WHOLE_VERDICTS)
    return()
  endif()
  if("header_text" IN_LIST CLAIMS)
    # From the class and the record read above, as check_header_text.cmake
    # reads them.
    handle_header_text_verdict(header_TEXT "${PREFIX}.header_text" "${HEADER}" "${CLASS}" "${RECORD}" text
                               CLASS_READ class RECORD_DEFINED_AT "${defined_at}")
    if(text_FAILURE)
      file(WRITE "${WORK_DIR}/claims/header_text.txt" "fail\n${text_FAILURE}\n")
    else()
      file(WRITE "${WORK_DIR}/claims/header_text.txt" "pass\n")
    endif()
  endif()
  foreach(operation construction assignment)
    if("copy_${operation}_defined" IN_LIST CLAIMS)
      judge_by(copy_${operation}_defined check_copies.cmake
               "-DVERDICT=${WORK_DIR}/claims/copy_${operation}_defined.txt" "-DOBJECT=${WORK_DIR}/copies-${operation}.o"
               "-DNM=${NM}" "-DCXXFILT=${CXXFILT}" "-DCLASS=${CLASS}" "-DOPERATION=${operation}")
    endif()
  endforeach()
endfunction()

if(DEFINED CLASSES)
  include("${CLASSES}")
  string(REPLACE "," ";" GROUP "${GROUP}")
  foreach(n IN LISTS GROUP)
    foreach(v PREFIX HEADER CLASS RECORD SOURCE CLAIMS)
      set(${v} "${${v}_${n}}")
    endforeach()
    set(WORK_DIR "${WORK_${n}}/probes")
    probe_class()
  endforeach()
else()
  # CLAIMS may be given with commas, for a command that a script runs.
  string(REPLACE "," ";" CLAIMS "${CLAIMS}")
  probe_class()
endif()
