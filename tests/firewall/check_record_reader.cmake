# The reader of a record's definition (cmake/firewall/reader/record.cmake) and its
# other layouts (record_layout.cmake), on a table of units: what it reads of
# each (found or not, the line, the fields and their names, the members of
# the body, or why it cannot read it), and, for each record that it reads,
# each of its layouts: the text outside the record's body unchanged, every
# member where the layout puts it and as it was written, and the unit
# compiling with strict warnings as errors, and running where the row says
# so. Then a program built with each layout, which stores through `new
# Body` and reads the values back, and the relayouts that must stop with a
# message.
#
# usage: cmake -DCXX=c++ -DWORK_DIR=... -P check_record_reader.cmake
cmake_minimum_required(VERSION 3.25)
set(OUT_DIR "${WORK_DIR}")
set(RECORD_CMAKE "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/reader/record_layout.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/reader/preprocessed.cmake")
include("${RECORD_CMAKE}")
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(STRICT -std=c++17 -Wall -Wextra -Wpedantic -Werror)
set(LAYOUTS leading-fields reordered grown)
set(REORDER_PRAGMA "#if defined(__GNUC__)\n#pragma GCC diagnostic ignored \"-Wreorder\"\n#endif\n")
set_property(GLOBAL PROPERTY failures 0)
set_property(GLOBAL PROPERTY compiles "")
string(TIMESTAMP started "%s%f")

include("${CMAKE_CURRENT_LIST_DIR}/record_reader_checks.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_case.cmake")

# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR, then the options.

foreach(table read member_kinds not_read classes members lookup heads definitions macros alias preprocessed odd)
  include("${CMAKE_CURRENT_LIST_DIR}/record_cases_${table}.cmake")
endforeach()

# A relayout keeps the record usable: build and run each layout of a
# program that stores through "new Body" and reads the values back, and see
# that the field did move (or the record did grow).
set(run_unit [=[
#include <cstddef>
#include <cstdio>

struct Body {
  int value;
  char tag = 'x';
  short code = 7;
};

int main() {
  Body* b = new Body;
  b->value = 5;
#ifdef EXPECT_LEADING
  b->handle_firewall_leading_stamp = 0.25;
  b->handle_firewall_leading_tag = 't';
  b->handle_firewall_leading_count = -2;
#endif
  std::printf("value=%d offset=%zu size=%zu\n", b->value, offsetof(Body, value), sizeof(Body));
  int bad = b->tag != 'x' || b->code != 7;
#ifdef EXPECT_LEADING
  bad |= b->handle_firewall_leading_stamp != 0.25 || b->handle_firewall_leading_tag != 't'
      || b->handle_firewall_leading_count != -2;
#endif
  int v = b->value;
  delete b;
  return bad || v != 5;
}
]=])
foreach(layout IN ITEMS original LISTS LAYOUTS)
  set(unit "${run_unit}")
  set(flags "")
  if(NOT layout STREQUAL "original")
    handle_relayout_record(run_unit Body ${layout} unit)
  endif()
  if(layout STREQUAL "leading-fields")
    set(flags -DEXPECT_LEADING)
  endif()
  file(WRITE "${OUT_DIR}/run.${layout}.cpp" "${unit}")
  execute_process(COMMAND "${CXX}" ${STRICT} ${flags} -o "${OUT_DIR}/run.${layout}"
      "${OUT_DIR}/run.${layout}.cpp"
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    fail("run ${layout}: ${CXX} failed:\n${err}")
    continue()
  endif()
  execute_process(COMMAND "${OUT_DIR}/run.${layout}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE)
  message("run ${layout}: ${out} (exit ${rc})")
  expect_eq("run ${layout}: exit code" "${rc}" 0)
  if(NOT out MATCHES "^value=5 offset=([0-9]+) size=([0-9]+)$")
    fail("run ${layout}: output [${out}]")
  endif()
  set(offset_${layout} "${CMAKE_MATCH_1}")
  set(size_${layout} "${CMAKE_MATCH_2}")
endforeach()
foreach(layout leading-fields reordered)
  if(offset_${layout} STREQUAL offset_original)
    fail("run ${layout}: value did not move (offset ${offset_original})")
  endif()
endforeach()
if(NOT size_grown GREATER size_original)
  fail("run grown: size ${size_grown} is not above ${size_original}")
endif()

# A unit of thousands of lines, the record last: read whole, it is found on
# its line, through the many classes, functions, comments and literals
# ahead of it; the time it takes is shown, and a unit four times as long
# takes no more than about four times as long. Each is read three times, in
# turn, and the least time of each is kept, so that a load on the machine
# falls on both alike; the bound allows twice the linear time, where a cost
# that grew with the square of the length would take sixteen times.
function(make_long_unit things out)
  set(unit "#include <string>\n\nnamespace big {\n")
  foreach(i RANGE 1 ${things})
    string(APPEND unit "// Thing ${i}, and what it holds: /* not a comment */ \"nor a literal\"\n"
      "struct Thing${i} {\n  int value = ${i};\n  std::string name = \"thing ${i}; {\";\n"
      "  int twice() const { return value * 2; /* { */ }\n};\n"
      "int use${i}(const Thing${i}& t) {\n  struct Body { int local; } b{t.twice()};\n  return b.local + 1'000;\n}\n\n")
  endforeach()
  string(APPEND unit "struct Body {\n  int value;\n  char tag;\n};\n}  // namespace big\n")
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()
# Reads the unit in the variable <unit>, checks what it finds and keeps the
# least time in <least> (milliseconds).
function(read_long_unit unit least)
  string(REGEX MATCHALL "\n" newlines "${${unit}}")
  list(LENGTH newlines lines)
  string(TIMESTAMP t0 "%s%f")
  handle_read_record(${unit} big::Body L)
  string(TIMESTAMP t1 "%s%f")
  math(EXPR ms "(${t1} - ${t0}) / 1000")
  math(EXPR body_line "${lines} - 4")
  expect_eq("a unit of ${lines} lines" "${L_FOUND}/${L_LINE}/${L_NAMES}/${L_ERROR}" "TRUE/${body_line}/value;tag/")
  message(STATUS "a unit of ${lines} lines read in ${ms} ms")
  if(ms LESS ${${least}})
    set(${least} ${ms} PARENT_SCOPE)
  endif()
endfunction()
make_long_unit(100 short_unit)
make_long_unit(400 long_unit)
set(short 999999999)
set(long 999999999)
foreach(round 1 2 3)
  read_long_unit(short_unit short)
  read_long_unit(long_unit long)
endforeach()
math(EXPR bound "8 * ${short} + 50")
if(long GREATER bound)
  fail("a unit four times as long took ${long} ms, against ${short} ms, at best of three")
endif()

string(TIMESTAMP read "%s%f")
run_compiles()
string(TIMESTAMP done "%s%f")
math(EXPR reading "(${read} - ${started}) / 1000")
math(EXPR compiling "(${done} - ${read}) / 1000")
message(STATUS "reading and relaying out: ${reading} ms; compiling and running: ${compiling} ms")

get_property(failures GLOBAL PROPERTY failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
message(STATUS "the reader reads every record of the table as it should, and each layout builds and runs")
