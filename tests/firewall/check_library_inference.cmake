# What the call on a whole library infers of its classes
# (cmake/firewall/library/: discover.cmake, records.cmake), on tables of
# tiny libraries (library_inference_records.cmake, the classes and their
# records; library_inference_copies.cmake, their copies;
# library_inference_exports.cmake, their export macros;
# library_inference_holders.cmake, records held through an alias or a
# wrapper of the library's own; library_inference_folders.cmake, the
# folders where it looks for them): each case is a library of its own, a
# header and its units, in one project configured once with Ninja, each
# library checked by a call without CLASS. Its classes.txt must
# hold each line that its row wants, and no line that its row forbids. The
# project is only configured: what is inferred is all that configuring does.
#
# usage: cmake -DCXX=c++ -DNINJA=ninja -DWORK_DIR=... -P check_library_inference.cmake
cmake_minimum_required(VERSION 3.25)
set(module "${CMAKE_CURRENT_LIST_DIR}/../../cmake/HandleFirewallTests.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(project "${WORK_DIR}/project")
set(lists "cmake_minimum_required(VERSION 3.25)\nproject(Inference LANGUAGES CXX)\ninclude(\"${module}\")\n")
set(ids "")

# Adds the case `id`: the header text HEADER (include/<id>.h), the units
# UNIT name text ... (src/), the lines of classes.txt, each a regular
# expression, that it WANTS and that it FORBIDS, and the classes that the
# call leaves out, EXCLUDE class "why" ... (no ; in them). The library's
# include folders are PUBLIC <id>/include PRIVATE <id>/src, or the
# arguments of target_include_directories() that INCLUDES gives, after the
# CMake code BEFORE (a target that it links, say), with the libraries that
# it LINKS.
function(inference_case id)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;INCLUDES;BEFORE;LINKS" "UNITS;WANTS;FORBIDS;EXCLUDE")
  if(NOT DEFINED arg_INCLUDES)
    set(arg_INCLUDES "PUBLIC ${id}/include PRIVATE ${id}/src")
  endif()
  file(WRITE "${project}/${id}/include/${id}.h" "${arg_HEADER}")
  set(units "")
  list(LENGTH arg_UNITS count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET arg_UNITS ${i} name)
    list(GET arg_UNITS ${j} text)
    file(WRITE "${project}/${id}/src/${name}" "${text}")
    if(name MATCHES "\\.cpp$")
      list(APPEND units "${id}/src/${name}")
    endif()
  endforeach()
  string(APPEND lists "${arg_BEFORE}\nadd_library(${id} ${units})\n"
                      "target_include_directories(${id} ${arg_INCLUDES})\n")
  if(arg_LINKS)
    string(APPEND lists "target_link_libraries(${id} ${arg_LINKS})\n")
  endif()
  string(APPEND lists "handle_add_firewall_tests(TARGET ${id} HEADERS ${id}/include PREFIX ${id}")
  if(arg_EXCLUDE)
    list(JOIN arg_EXCLUDE "\" \"" excluded)
    string(APPEND lists " EXCLUDE \"${excluded}\"")
  endif()
  string(APPEND lists ")\n")
  set(lists "${lists}" PARENT_SCOPE)
  set(wants_${id} "${arg_WANTS}" PARENT_SCOPE)
  set(forbids_${id} "${arg_FORBIDS}" PARENT_SCOPE)
  list(APPEND ids ${id})
  set(ids "${ids}" PARENT_SCOPE)
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/library_inference_records.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/library_inference_copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/library_inference_exports.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/library_inference_holders.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/library_inference_folders.cmake")
file(WRITE "${project}/CMakeLists.txt" "${lists}")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${project}" -B "${WORK_DIR}/build" -G Ninja
                        "-DCMAKE_MAKE_PROGRAM=${NINJA}" "-DCMAKE_CXX_COMPILER=${CXX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the project of the cases did not configure:\n${out}${err}")
endif()
set(failures "")
foreach(id IN LISTS ids)
  string(MAKE_C_IDENTIFIER "${id}_${id}" dir)
  file(READ "${WORK_DIR}/build/${dir}/classes.txt" report)
  set(wrong "")
  foreach(line IN LISTS wants_${id})
    if(NOT report MATCHES "(^|\n)${line}(\n|$)")
      string(APPEND wrong "\n    no line '${line}'")
    endif()
  endforeach()
  foreach(line IN LISTS forbids_${id})
    if(report MATCHES "(^|\n)${line}(\n|$)")
      string(APPEND wrong "\n    a line '${line}'")
    endif()
  endforeach()
  if(wrong)
    string(APPEND failures "\n  ${id}:${wrong}\n  in what it found:\n${report}")
  else()
    message(STATUS "${id}: as it must")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the call on a library infers otherwise than it must:${failures}")
endif()
