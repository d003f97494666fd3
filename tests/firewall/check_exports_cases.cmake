# The exports check (cmake/firewall/scripts/check_exports.cmake, given the
# macro's expansion as exports_inputs.cmake writes it) on a table of
# tiny shared libraries, each built with CXX from its header, its units and
# an export header written as generate_export_header writes one: the forms
# of classes and of libraries that real ones write must pass
# (exports_cases_forms.cmake, exports_cases_templates.cmake,
# exports_cases_libraries.cmake), and each fault
# must fail with its sentence (exports_cases_faults.cmake). Each case's
# headers are read as a client compiles them, through the preprocessor.
#
# usage: cmake -DCXX=c++ -DWORK_DIR=... [-DFORMAT=pe -DTOOLS=PREFIX-] -P check_exports_cases.cmake
# With FORMAT pe, CXX builds DLLs and TOOLS names the target's binutils;
# only the rows that say so (FORMATS) run.
cmake_minimum_required(VERSION 3.25)
set(scripts "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/scripts")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/exports/export_mark_cache.cmake")
if(NOT FORMAT)
  set(FORMAT elf)
endif()
find_program(nm NAMES ${TOOLS}nm nm REQUIRED)
find_program(objdump NAMES ${TOOLS}objdump objdump REQUIRED)
find_program(cxxfilt NAMES c++filt REQUIRED)
file(REMOVE_RECURSE "${WORK_DIR}")
set_property(GLOBAL PROPERTY failures "")

# The export header of the library `w`, as generate_export_header writes it
# for the platform: the expansion that its own units see, and its clients'.
set(export_header [[#ifndef W_EXPORT_H
#define W_EXPORT_H
#ifdef W_STATIC_DEFINE
#  define W_EXPORT
#  define W_NO_EXPORT
#else
#  ifndef W_EXPORT
#    ifdef w_EXPORTS
        /* We are building this library */
#      ifdef _WIN32
#        define W_EXPORT __declspec(dllexport)
#      else
#        define W_EXPORT __attribute__((visibility("default")))
#      endif
#    else
        /* We are using this library */
#      ifdef _WIN32
#        define W_EXPORT __declspec(dllimport)
#      else
#        define W_EXPORT __attribute__((visibility("default")))
#      endif
#    endif
#  endif
#  ifndef W_NO_EXPORT
#    ifdef _WIN32
#      define W_NO_EXPORT
#    else
#      define W_NO_EXPORT __attribute__((visibility("hidden")))
#    endif
#  endif
#endif
#endif
]])

# Runs the command in ARGN, or stops the case `id` with what it printed.
function(case_run id)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${id}: the case does not build (${status}): ${ARGN}\n${out}${err}")
  endif()
endfunction()

# The case `id`: FILES, pairs of a file's name and the variable that holds
# its text, written into its folder beside w_export.h; the library `w` built
# from its .cpp files with FLAGS, linked with LINK; HEADERS, its public
# headers, the checked class's first. The check of CLASS, whose record is
# RECORD, with MACRO the export macro (W_EXPORT by default), must pass where
# FAILS is not given, and else fail with a message that matches FAILS, and
# that does not match NEVER where it is given (what another class's check
# judges). A case runs where FORMATS (elf, by default) holds the
# FORMAT of this run.
function(exports_case id)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CLASS;RECORD;FAILS;NEVER;MACRO" "HEADERS;FLAGS;LINK;FILES;FORMATS")
  if(NOT arg_FORMATS)
    set(arg_FORMATS elf)
  endif()
  if(NOT arg_MACRO)
    set(arg_MACRO W_EXPORT)
  endif()
  if(NOT FORMAT IN_LIST arg_FORMATS)
    return()
  endif()
  set(dir "${WORK_DIR}/${id}")
  file(WRITE "${dir}/w_export.h" "${export_header}")
  set(objects "")
  set(files ${arg_FILES})
  while(files)
    list(POP_FRONT files name text)
    file(WRITE "${dir}/${name}" "${${text}}")
    if(name MATCHES "\\.cpp$")
      set(object "${dir}/${name}.o")
      case_run(${id} "${CXX}" -std=c++17 -fPIC -Dw_EXPORTS ${arg_FLAGS} "-I${dir}" -c "${dir}/${name}" -o "${object}")
      list(APPEND objects "${object}")
    endif()
  endwhile()
  set(library "${dir}/libw.so")
  set(table elf "${nm}")
  if(FORMAT STREQUAL "pe")
    set(library "${dir}/w.dll")
    set(table pe "${objdump}")
  endif()
  case_run(${id} "${CXX}" -shared -o "${library}" ${objects} ${arg_LINK})
  # Each public header as a client compiles it, the macro alone after it.
  set(preprocessed "")
  foreach(header IN LISTS arg_HEADERS)
    file(WRITE "${dir}/client_${header}.cpp" "#include \"${header}\"\nhandle_firewall_export_mark ${arg_MACRO}\n")
    case_run(${id} "${CXX}" -std=c++17 "-I${dir}" -E "${dir}/client_${header}.cpp" -o "${dir}/client_${header}.i")
    list(APPEND preprocessed "${dir}/client_${header}.i")
  endforeach()
  list(GET arg_HEADERS 0 header)
  list(GET preprocessed 0 first)
  handle_export_macro_expansion("${first}" ${arg_MACRO} "${dir}/${header}" "${dir}/mark.txt")
  execute_process(COMMAND ${CMAKE_COMMAND} "-DPREPROCESSED=${preprocessed}"
                          "-DMARK_FILE=${dir}/mark.txt" "-DFORMAT=${table}" "-DNM=${nm}" "-DCXXFILT=${cxxfilt}"
                          "-DLIBRARY=${library}" "-DOBJECTS=${objects}" "-DHEADER=${dir}/${header}" -DMACRO=${arg_MACRO}
                          "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}" "-DWORK_DIR=${dir}/work"
                          -P "${scripts}/check_exports.cmake"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${err}")
  set(failure "")
  if(NOT DEFINED arg_FAILS AND NOT status EQUAL 0)
    set(failure "a correct library fails:\n${out}${err}")
  elseif(DEFINED arg_FAILS AND status EQUAL 0)
    set(failure "passed, but must fail with '${arg_FAILS}':\n${out}")
  elseif(DEFINED arg_FAILS AND NOT said MATCHES "${arg_FAILS}")
    set(failure "failed, but without '${arg_FAILS}':\n${err}")
  elseif(DEFINED arg_NEVER AND said MATCHES "${arg_NEVER}")
    set(failure "failed, but says '${CMAKE_MATCH_0}', which is not its class's:\n${err}")
  endif()
  if(failure)
    set_property(GLOBAL APPEND_STRING PROPERTY failures "\n${id}: ${failure}")
  else()
    message(STATUS "${id}: as it must")
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/exports_cases_forms.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/exports_cases_templates.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/exports_cases_libraries.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/exports_cases_faults.cmake")
get_property(failures GLOBAL PROPERTY failures)
if(failures)
  message(FATAL_ERROR "the exports check judges these libraries otherwise than it must:${failures}")
endif()
