# exports for every class of a library at once (check_exports.cmake): each
# public header of HEADERS through the preprocessor once, as a client
# compiles it, with the Ninja tree's command for OBJECT, a client's unit;
# each header's marks read once for all of its classes; then each class of
# CLASSES judged, a few at a time. Each class's verdict is WORK_N/exports.txt.
# FORMAT, NM and CXXFILT are check_exports.cmake's; BUILD_DIR, NINJA,
# NINJA_FILE and LIBRARY the build's.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED CLASSES BUILD_DIR NINJA NINJA_FILE OBJECT HEADERS LIBRARY FORMAT NM CXXFILT WORK_DIR)
include("${CLASSES}")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../as_built/jobs.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_mark_cache.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/headers")
handle_ninja_commands("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" command "${OBJECT}")
handle_compile_arguments("${command}" args)

# Each header, and after the first header of each export macro's classes,
# the macro, whose expansion for a client follows handle_firewall_export_mark.
set(checked "")
set(macros "")
foreach(n IN LISTS classes)
  if("exports" IN_LIST CHECKS_${n} AND EXPORT_MACRO_${n})
    list(APPEND checked ${n})
    if(NOT EXPORT_MACRO_${n} IN_LIST macros)
      list(APPEND macros "${EXPORT_MACRO_${n}}")
      set(macro_header_${EXPORT_MACRO_${n}} "${HEADER_${n}}")
    endif()
  endif()
endforeach()
set(jobs "")
set(i 0)
foreach(header IN LISTS HEADERS)
  set(unit "${WORK_DIR}/headers/${i}.cpp")
  file(WRITE "${unit}" "#include \"${header}\"\n")
  set(ii_${header} "${WORK_DIR}/headers/${i}.ii")
  handle_compile_command_as("${args}" "${unit}" "${ii_${header}}" PREPROCESS pre)
  handle_list_encode(pre "${pre}")
  list(APPEND jobs "${header}|${pre}")
  math(EXPR i "${i} + 1")
endforeach()
foreach(macro IN LISTS macros)
  set(unit "${WORK_DIR}/headers/${macro}.cpp")
  file(WRITE "${unit}" "#include \"${macro_header_${macro}}\"\nhandle_firewall_export_mark ${macro}\n")
  handle_compile_command_as("${args}" "${unit}" "${WORK_DIR}/headers/${macro}.ii" PREPROCESS pre)
  handle_list_encode(pre "${pre}")
  list(APPEND jobs "${macro}|${pre}")
endforeach()
handle_run_jobs("${jobs}" "${WORK_DIR}/jobs" failed DIRECT)
if(failed)
  message(FATAL_ERROR "public headers of the library do not go through the preprocessor as a client compiles them:"
                      "${failed}")
endif()
foreach(macro IN LISTS macros)
  handle_export_macro_expansion("${WORK_DIR}/headers/${macro}.ii" "${macro}" "${macro_header_${macro}}"
                                "${WORK_DIR}/${macro}.mark")
endforeach()

# The library's objects, from its link command.
handle_library_link("${NINJA}" "${BUILD_DIR}" "${NINJA_FILE}" "${LIBRARY}" link ABSOLUTE)
list(JOIN link_OBJECTS "\n" objects_text)
file(WRITE "${WORK_DIR}/objects.txt" "${objects_text}\n")

# Each header's marks, once: a job a header, each its own cache file.
set(script "${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake")
set(jobs "")
foreach(macro IN LISTS macros)
  foreach(header IN LISTS HEADERS)
    set(job ${CMAKE_COMMAND} -DMODE=index "-DPREPROCESSED=${ii_${header}}" "-DMARK_FILE=${WORK_DIR}/${macro}.mark"
            "-DMARKS_CACHE=${WORK_DIR}/marks" -P "${script}")
    handle_list_encode(job "${job}")
    list(APPEND jobs "${header}|${job}")
  endforeach()
endforeach()
handle_run_jobs("${jobs}" "${WORK_DIR}/jobs" failed)
if(failed)
  message(FATAL_ERROR "the marks of public headers of the library cannot be read:${failed}")
endif()

# Each class judged: its own header's marks first, then every other's.
set(jobs "")
foreach(n IN LISTS checked)
  set(list_file "${WORK_${n}}/exports-headers.txt")
  set(files "${ii_${HEADER_${n}}}")
  foreach(header IN LISTS HEADERS)
    if(NOT header STREQUAL HEADER_${n})
      list(APPEND files "${ii_${header}}")
    endif()
  endforeach()
  list(JOIN files "\n" files)
  file(MAKE_DIRECTORY "${WORK_${n}}")
  file(WRITE "${list_file}" "${files}\n")
  string(REPLACE ";" "," format "${FORMAT}")
  set(job ${CMAKE_COMMAND} "-DVERDICT=${WORK_${n}}/exports.txt" -P "${CMAKE_CURRENT_LIST_DIR}/record_verdict.cmake"
          -- ${CMAKE_COMMAND} "-DPREPROCESSED_LIST=${list_file}" "-DMARK_FILE=${WORK_DIR}/${EXPORT_MACRO_${n}}.mark"
          "-DMARKS_CACHE=${WORK_DIR}/marks" "-DFORMAT=${format}" "-DNM=${NM}" "-DCXXFILT=${CXXFILT}"
          "-DLIBRARY=${LIBRARY}" "-DOBJECTS_LIST=${WORK_DIR}/objects.txt" "-DHEADER=${HEADER_${n}}"
          "-DMACRO=${EXPORT_MACRO_${n}}" "-DCLASS=${CLASS_${n}}" "-DRECORD=${RECORD_${n}}"
          "-DWORK_DIR=${WORK_${n}}/exports" -P "${script}")
  handle_list_encode(job "${job}")
  list(APPEND jobs "${CLASS_${n}}|${job}")
endforeach()
handle_run_jobs("${jobs}" "${WORK_DIR}/jobs" failed)
if(failed)
  message(FATAL_ERROR "the exports of these classes could not be judged:${failed}")
endif()
list(LENGTH checked count)
message(STATUS "the exports of ${count} classes judged")
