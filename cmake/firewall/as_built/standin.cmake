# A stand-in of a library: the library as the build links it, from every
# object that the build links into it (those of object libraries and
# generator expressions among them) and with the build's own link command,
# but with the records that it names laid out otherwise in every unit that
# defines them. Each such unit is read as the preprocessor leaves it, so a
# record in a private header is rewritten in every unit that includes it,
# and macros and conditionals are read as the build reads them. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/standin_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/jobs.cmake")

# Builds the stand-in of the library LIBRARY (its file, absolute, and
# LINKER_FILE, the file that programs link where it is another, a DLL's
# import library) in the Ninja tree BUILD_DIR (NINJA, NINJA_FILE), in DIR,
# with RECORDS laid out as LAYOUT (record_layout.cmake): those units of the
# library whose compile command compiles one of UNITS, or every C++ unit
# (with an extension of EXTENSIONS) where UNITS is empty, are read through
# the preprocessor, and each that defines a record is compiled again with it
# rewritten. SOURCES, beside RECORDS, are the files that define them, where
# the preprocessor must find their definitions. Sets, in the caller's scope:
#   <out>_LIBRARY, <out>_LINKER_FILE  the stand-in's files
#   <out>_ERRORS  why it could not be built, a sentence each: a record that
#                 no unit defines, or that cannot be read, or a unit that
#                 does not compile with its record rewritten
#   <out>_UNITS   the units rewritten
#   <out>_BRACED  the records of RECORDS that a unit builds with an
#                 aggregate's braces by position, or, for reordered, with
#                 designated initialisers, left as they are, and
#                 <out>_BRACED_WHY, why their layouts cannot be checked, a
#                 sentence each (handle_list_encode())
# With CACHE, a folder that several stand-ins share, each unit goes through
# the preprocessor once, and each variant of it is compiled once.
function(handle_firewall_standin)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "BUILD_DIR;NINJA;NINJA_FILE;LIBRARY;LINKER_FILE;LAYOUT;DIR;OUT;CACHE"
                        "RECORDS;SOURCES;UNITS;EXTENSIONS")
  set(build "${arg_BUILD_DIR}")
  set(records "${arg_RECORDS}")
  set(homes "")
  foreach(source IN LISTS arg_SOURCES)
    file(REAL_PATH "${source}" source)
    list(APPEND homes "${source}")
  endforeach()
  # Each record's last word, which a unit that defines it names.
  set(bares "")
  foreach(record IN LISTS records)
    handle_name_without_arguments("${record}" bare)
    string(REGEX REPLACE "^.*::" "" bare "${bare}")
    list(APPEND bares "${bare}")
  endforeach()
  set(layout "${arg_LAYOUT}")
  set(result "${arg_OUT}")
  set(outputs "${arg_LIBRARY}")
  if(arg_LINKER_FILE AND NOT arg_LINKER_FILE STREQUAL arg_LIBRARY)
    list(APPEND outputs "${arg_LINKER_FILE}")
  endif()
  file(REMOVE_RECURSE "${arg_DIR}")
  file(MAKE_DIRECTORY "${arg_DIR}/units" "${arg_DIR}/lib")
  set(${result}_ERRORS "" PARENT_SCOPE)

  # The library's link command, and the command of each of its objects.
  handle_library_link("${arg_NINJA}" "${build}" "${arg_NINJA_FILE}" "${arg_LIBRARY}" link)
  handle_ninja_commands("${arg_NINJA}" "${build}" "${arg_NINJA_FILE}" compiles ${link_OBJECTS})
  set(chosen "")
  set(chosen_args "")
  foreach(object command IN ZIP_LISTS link_OBJECTS compiles)
    handle_compile_arguments("${command}" args)
    handle_compile_parts("${args}" "${build}" unit)
    get_filename_component(extension "${unit_SOURCE}" LAST_EXT)
    string(REGEX REPLACE "^\\." "" extension "${extension}")
    if((arg_UNITS AND unit_SOURCE IN_LIST arg_UNITS) OR (NOT arg_UNITS AND extension IN_LIST arg_EXTENSIONS))
      list(APPEND chosen "${object}")
      handle_list_encode(args "${args}")
      list(APPEND chosen_args "${args}")
    endif()
  endforeach()

  # Each chosen unit through the preprocessor, a few at a time, once for
  # every stand-in that shares CACHE.
  set(cache "${arg_DIR}/units")
  if(arg_CACHE)
    set(cache "${arg_CACHE}")
  endif()
  file(MAKE_DIRECTORY "${cache}")
  set(jobs "")
  set(units "")
  foreach(object args IN ZIP_LISTS chosen chosen_args)
    handle_list_decode(args "${args}")
    handle_compile_parts("${args}" "${build}" unit)
    string(SHA1 key "${object}")
    set(ii "${cache}/${key}.ii")
    list(APPEND units "${ii}")
    if(NOT EXISTS "${ii}")
      handle_compile_command_as("${args}" "${unit_SOURCE}" "${ii}" PREPROCESS pre)
      handle_list_encode(pre "${pre}")
      list(APPEND jobs "${unit_SOURCE}|${pre}")
    endif()
  endforeach()
  handle_run_jobs("${jobs}" "${arg_DIR}/jobs" failed DIRECT)
  set(errors "")
  if(failed)
    list(APPEND errors "units of the library do not go through the preprocessor as the build compiles them:${failed}")
  endif()

  # Rewritten where they define a record, and compiled again, a few at a
  # time, each variant once for every stand-in that shares CACHE. A record
  # that a unit builds by position, as an aggregate (or, for reordered,
  # with designated initialisers), is left as it is in every unit: the
  # units are read again without it.
  set(kept_errors "${errors}")
  set(braced "")
  while(TRUE)
    set(errors "${kept_errors}")
    set(defined "")
    set(from "")
    set(to "")
    set(rewritten_units "")
    set(jobs "")
    list(LENGTH braced seen)
    foreach(object args ii IN ZIP_LISTS chosen chosen_args units)
      if(errors)
        break()
      endif()
      handle_list_decode(args "${args}")
      handle_compile_parts("${args}" "${build}" unit)
      _handle_standin_read_unit("${ii}")
      if(NOT edits)
        continue()
      endif()
      handle_cpp_splice(whole "${unit_CHUNKS}" variant ${edits})
      string(SHA1 key "${args}${variant}")
      set(variant_file "${cache}/${key}.ii")
      set(variant_object "${cache}/${key}.o")
      if(NOT EXISTS "${variant_object}")
        file(WRITE "${variant_file}" "${variant}")
        handle_compile_command_as("${args}" "${variant_file}" "${variant_object}" PREPROCESSED command)
        handle_list_encode(command "${command}")
        list(APPEND jobs "${unit_SOURCE}, with its record laid out as ${layout},|${command}")
      endif()
      list(APPEND from "${object}")
      list(APPEND to "${variant_object}")
      list(APPEND rewritten_units "${unit_SOURCE}")
    endforeach()
    list(REMOVE_DUPLICATES braced)
    list(LENGTH braced now)
    if(now EQUAL seen)
      break()
    endif()
    set(kept "")
    set(kept_homes "")
    set(kept_bares "")
    foreach(record home bare IN ZIP_LISTS records homes bares)
      if(NOT record IN_LIST braced)
        list(APPEND kept "${record}")
        list(APPEND kept_homes "${home}")
        list(APPEND kept_bares "${bare}")
      endif()
    endforeach()
    set(records "${kept}")
    set(homes "${kept_homes}")
    set(bares "${kept_bares}")
  endwhile()
  _handle_standin_braced_reasons(${result})
  foreach(record IN LISTS records)
    if(NOT record IN_LIST defined AND NOT errors)
      list(APPEND errors "no unit of the library defines ${record} (it looked in: ${arg_UNITS}): the library defines no ${record} where it can lay it out otherwise, and a record defined where a client sees it cannot change its layout without them")
    endif()
  endforeach()
  if(NOT errors)
    handle_run_jobs("${jobs}" "${arg_DIR}/jobs" failed DIRECT)
    if(failed)
      list(APPEND errors "units do not compile with their records laid out otherwise:${failed}")
    endif()
  endif()
  if(errors)
    set(${result}_ERRORS "${errors}" PARENT_SCOPE)
    return()
  endif()

  # Linked as the build links the library, into DIR/lib.
  set(standins "")
  foreach(file IN LISTS outputs)
    get_filename_component(name "${file}" NAME)
    list(APPEND standins "${arg_DIR}/lib/${name}")
  endforeach()
  handle_link_steps_as("${link_STEPS}" "${build}" "${outputs}" "${outputs};${from}" "${standins};${to}" steps)
  handle_run_steps("${build}" "${steps}")
  list(GET standins 0 library)
  set(linker "${library}")
  list(LENGTH standins n)
  if(n GREATER 1)
    list(GET standins 1 linker)
  endif()
  set(${result}_LIBRARY "${library}" PARENT_SCOPE)
  set(${result}_LINKER_FILE "${linker}" PARENT_SCOPE)
  set(${result}_UNITS "${rewritten_units}" PARENT_SCOPE)
endfunction()

# For a script that takes a stand-in's arguments as check_standin.cmake
# does (BUILD_DIR, NINJA, NINJA_FILE, LIBRARY, LINKER_FILE, RECORDS,
# SOURCES, UNITS, EXTENSIONS): builds the stand-in of `layout` in `dir` and
# sets <out>_LIBRARY, <out>_LINKER_FILE and <out>_UNITS; stops, saying that
# `what` cannot be built with the record laid out so, and why, where it
# cannot, or cannot be checked so, where a unit builds the record with an
# aggregate's braces by position, unless KEEP_BRACED follows `out`: then
# such a record is left as it is, and the stand-in holds the others' layouts.
macro(handle_firewall_script_standin layout dir what out)
  handle_firewall_standin(BUILD_DIR "${BUILD_DIR}" NINJA "${NINJA}" NINJA_FILE "${NINJA_FILE}" LIBRARY "${LIBRARY}"
                          LINKER_FILE "${LINKER_FILE}" LAYOUT ${layout} DIR "${dir}" RECORDS ${RECORDS}
                          SOURCES ${SOURCES} UNITS ${UNITS} EXTENSIONS ${EXTENSIONS} OUT ${out})
  set(_hfss_options ${ARGN})
  if(${out}_BRACED AND NOT "KEEP_BRACED" IN_LIST _hfss_options)
    list(JOIN ${out}_BRACED ", " _hfss_records)
    set(_hfss_why "")
    foreach(_hfss_sentence IN LISTS ${out}_BRACED_WHY)
      handle_list_decode(_hfss_sentence "${_hfss_sentence}")
      string(APPEND _hfss_why "\n  ${_hfss_sentence}")
    endforeach()
    message(FATAL_ERROR "${what} cannot be checked with ${_hfss_records} laid out as ${layout}:${_hfss_why}")
  endif()
  if(${out}_ERRORS)
    list(JOIN ${out}_ERRORS "\n  " _hfss_why)
    list(JOIN RECORDS ", " _hfss_records)
    message(FATAL_ERROR "${what} cannot be built with ${_hfss_records} laid out as ${layout}:\n  ${_hfss_why}")
  endif()
endmacro()
