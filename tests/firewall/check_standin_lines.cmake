# The lines that a stand-in's unit keeps (cmake/firewall/as_built/
# standin_units.cmake): with its record laid out as each layout, which adds
# lines to the record (new fields, reordered's pragma), the compiler must
# still name each line that follows the record as the source numbers it, in
# the unit and in the private header that defines the record, so that a
# unit that does not compile so is quoted where it fails. Each form holds a
# statement that fails to compile after the record, and must fail on its
# own line.
# usage: cmake -DCXX=c++ -DWORK_DIR=... -P check_standin_lines.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/as_built/standin_units.cmake")
set(failures "")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The record in the unit, and in a private header that the unit includes:
# a statement after each names nothing declared.
file(WRITE "${WORK_DIR}/meter.cpp" [=[
struct Meter {
  double tolerance;
  int compared;
  long rounds;
};

int after_meter = undeclared_in_unit;
]=])
file(WRITE "${WORK_DIR}/gauge_p.h" [=[
struct Gauge {
  int reading;
  char unit;
};
int after_gauge = undeclared_in_header;
]=])
file(WRITE "${WORK_DIR}/gauge.cpp" [=[
#include "gauge_p.h"

int after_include = undeclared_in_unit;
]=])

# Each row: the unit, the record, the file that defines it, and the
# "FILE:LINE" of each error that the compiler must name.
set(forms
  "meter.cpp|Meter|meter.cpp|meter.cpp:7"
  "gauge.cpp|Gauge|gauge_p.h|gauge_p.h:5,gauge.cpp:3")
handle_record_layouts(layouts)
foreach(form IN LISTS forms)
  string(REPLACE "|" ";" form "${form}")
  # The macro below sets variables of its own: these names are the form's.
  list(GET form 0 source)
  list(GET form 1 form_record)
  list(GET form 2 form_home)
  list(GET form 3 form_places)
  string(REPLACE "," ";" form_places "${form_places}")
  execute_process(COMMAND "${CXX}" -E "${WORK_DIR}/${source}" -o "${WORK_DIR}/${source}.ii"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${source} does not go through the preprocessor: ${err}")
  endif()
  foreach(layout IN LISTS layouts)
    # _handle_standin_read_unit() reads these of handle_firewall_standin()'s scope.
    set(records "${form_record}")
    file(REAL_PATH "${WORK_DIR}/${form_home}" homes)
    set(bares "${form_record}")
    set(errors "")
    set(defined "")
    set(braced "")
    _handle_standin_read_unit("${WORK_DIR}/${source}.ii")
    if(errors OR NOT edits)
      string(APPEND failures "\n  ${source}, ${layout}: not laid out (${errors})")
      continue()
    endif()
    handle_cpp_splice(whole "${unit_CHUNKS}" variant ${edits})
    set(variant_file "${WORK_DIR}/${source}.${layout}.ii")
    file(WRITE "${variant_file}" "${variant}")
    execute_process(COMMAND "${CXX}" -fsyntax-only "${variant_file}" WORKING_DIRECTORY "${WORK_DIR}"
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(failed_before "${failures}")
    foreach(place IN LISTS form_places)
      if(NOT err MATCHES "(^|[/\n])${place}:[0-9]+: error")
        string(APPEND failures "\n  ${source}, ${layout}: the compiler does not name ${place}:\n${err}")
      endif()
    endforeach()
    if(failures STREQUAL failed_before)
      message(STATUS "${source}, ${layout}: its errors on their own lines")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "a stand-in's unit is numbered otherwise than its source:${failures}")
endif()
