# The reader of a record's definition (cmake/firewall/record.cmake) and its
# other layouts (record_layout.cmake), on a table of units: what it reads of
# each (found or not, the line, the fields and their names, or why it cannot
# read it), and, for each record that it reads, each of its layouts: the text
# outside the record's body unchanged, the fields where the layout puts them,
# and the unit compiling with strict warnings as errors. Then a program built
# with each layout, which stores through `new Body` and reads the value back,
# and the relayouts that must stop with a message.
#
# usage: cmake -DCXX=c++ -DWORK_DIR=... -P check_record_reader.cmake
cmake_minimum_required(VERSION 3.25)
set(OUT_DIR "${WORK_DIR}")
set(RECORD_CMAKE "${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/record_layout.cmake")
include("${RECORD_CMAKE}")
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(STRICT -std=c++17 -Wall -Wextra -Wpedantic -Werror)
set_property(GLOBAL PROPERTY failures 0)

# Reports the failed check <what> and counts it.
function(fail what)
  message("FAIL ${what}")
  get_property(n GLOBAL PROPERTY failures)
  math(EXPR n "${n} + 1")
  set_property(GLOBAL PROPERTY failures ${n})
endfunction()

# Fails <what> unless <got> equals <want>.
function(expect_eq what got want)
  if(NOT got STREQUAL want)
    fail("${what}: got [${got}], want [${want}]")
  endif()
endfunction()

# Sets <out> to the escaped field list <fields> decoded, one per line.
function(fields_text fields out)
  set(lines "")
  foreach(f IN LISTS fields)
    handle_record_decode(f "${f}")
    string(APPEND lines "${f}\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Fails <what> unless g++ accepts the unit <file> with strict warnings.
function(expect_compiles what file)
  execute_process(COMMAND "${CXX}" ${STRICT} -fsyntax-only "${file}"
    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    fail("${what}: g++ rejects ${file}:\n${err}")
  endif()
endfunction()

# Fails <what> unless the fields <new> of a relayout are what <layout> makes
# of the original fields <old> (declarations kept verbatim, names fresh).
function(expect_layout what layout old new old_names)
  list(LENGTH old n)
  list(LENGTH new m)
  set(added "")
  if(layout STREQUAL "leading-fields")
    math(EXPR k "${n} + 3")
    expect_eq("${what}: field count" ${m} ${k})
    list(SUBLIST new 3 -1 kept)
    list(SUBLIST new 0 3 added)
    set(types "")
    foreach(f IN LISTS added)
      string(REGEX MATCH "^[a-z]+" t "${f}")
      list(APPEND types "${t}")
    endforeach()
    list(REMOVE_DUPLICATES types)
    list(LENGTH types nt)
    expect_eq("${what}: distinct types of the leading fields" ${nt} 3)
  elseif(layout STREQUAL "reordered")
    if(n EQUAL 1)
      expect_eq("${what}: field count" ${m} 2)
      list(SUBLIST new 1 -1 kept)
      list(SUBLIST new 0 1 added)
      if(NOT added MATCHES "^char ")
        fail("${what}: a lone field is not preceded by a char: [${added}]")
      endif()
    else()
      set(kept "${new}")
      list(REVERSE old)
    endif()
  else()
    math(EXPR k "${n} + 1")
    expect_eq("${what}: field count" ${m} ${k})
    list(SUBLIST new 0 ${n} kept)
    list(SUBLIST new ${n} -1 added)
    if(NOT added MATCHES "^int ")
      fail("${what}: the added field is not an int: [${added}]")
    endif()
  endif()
  expect_eq("${what}: original declarations" "${kept}" "${old}")
  foreach(f IN LISTS added)
    handle_record_decode(f "${f}")
    if(NOT f MATCHES "^[a-z]+ ([A-Za-z_][A-Za-z0-9_]*) = [^ ]+$")
      fail("${what}: added field without an initialiser: [${f}]")
    elseif(CMAKE_MATCH_1 IN_LIST old_names)
      fail("${what}: added field reuses the name ${CMAKE_MATCH_1}")
    endif()
  endforeach()
endfunction()

# One row of the table: the unit <pre><record><post> must read as <found>,
# <line>, <names> (space separated), <fields> (one per line) and <error>
# ("" or "LINE:words the message holds"). A readable record is also relaid
# out three ways: each result must keep <pre>, the record's head and tail and
# <post> byte for byte, hold the expected fields, and compile.
function(record_case id pre record post found line names fields error)
  set(text "${pre}${record}${post}")
  handle_read_record(text Body R)
  expect_eq("${id}: FOUND" "${R_FOUND}" "${found}")
  expect_eq("${id}: LINE" "${R_LINE}" "${line}")
  list(JOIN R_NAMES " " got)
  expect_eq("${id}: NAMES" "${got}" "${names}")
  fields_text("${R_FIELDS}" got)
  expect_eq("${id}: FIELDS" "${got}" "${fields}")
  if(error STREQUAL "")
    expect_eq("${id}: ERROR" "${R_ERROR}" "")
  else()
    string(FIND "${error}" ":" c)
    string(SUBSTRING "${error}" 0 ${c} at)
    math(EXPR c "${c} + 1")
    string(SUBSTRING "${error}" ${c} -1 words)
    if(NOT R_ERROR MATCHES "^${at}: .*${words}")
      fail("${id}: ERROR is [${R_ERROR}], want line ${at} and '${words}'")
    endif()
  endif()
  if(NOT found OR NOT error STREQUAL "" OR NOT R_ERROR STREQUAL "")
    return()
  endif()

  file(WRITE "${OUT_DIR}/${id}.cpp" "${text}")
  expect_compiles("${id}: the unit as written" "${OUT_DIR}/${id}.cpp")
  string(FIND "${record}" "{" head)
  math(EXPR head "${head} + 1")
  string(SUBSTRING "${record}" 0 ${head} head)
  string(FIND "${record}" "}" tail REVERSE)
  string(SUBSTRING "${record}" ${tail} -1 tail)
  set(want_before "${pre}${head}")
  set(want_after "${tail}${post}")
  string(LENGTH "${want_before}" nb)
  string(LENGTH "${want_after}" na)
  foreach(layout leading-fields reordered grown)
    set(what "${id} ${layout}")
    handle_relayout_record(text Body ${layout} out)
    string(LENGTH "${out}" n)
    math(EXPR cut "${n} - ${na}")
    string(SUBSTRING "${out}" 0 ${nb} before)
    string(SUBSTRING "${out}" ${cut} -1 after)
    expect_eq("${what}: text ahead of the body" "${before}" "${want_before}")
    expect_eq("${what}: text after the body" "${after}" "${want_after}")
    handle_read_record(out Body N)
    expect_eq("${what}: relayout reads back" "${N_FOUND}/${N_ERROR}" "TRUE/")
    expect_layout("${what}" ${layout} "${R_FIELDS}" "${N_FIELDS}" "${R_NAMES}")
    file(WRITE "${OUT_DIR}/${id}.${layout}.cpp" "${out}")
    expect_compiles("${what}" "${OUT_DIR}/${id}.${layout}.cpp")
  endforeach()
endfunction()

# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR.

include("${CMAKE_CURRENT_LIST_DIR}/record_cases_read.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_cases_not_read.cmake")

# A relayout keeps the record usable: build and run each layout of a
# program that stores through "new Body" and reads the value back, and see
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
  std::printf("value=%d offset=%zu size=%zu\n", b->value, offsetof(Body, value), sizeof(Body));
  int bad = b->tag != 'x' || b->code != 7;
#ifdef EXPECT_LEADING
  bad |= b->handle_firewall_leading_tag != 't' || b->handle_firewall_leading_count != -2;
#endif
  int v = b->value;
  delete b;
  return bad || v != 5;
}
]=])
foreach(layout original leading-fields reordered grown)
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
    fail("run ${layout}: g++ failed:\n${err}")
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

get_property(failures GLOBAL PROPERTY failures)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
message(STATUS "the reader reads every record of the table as it should, and each layout builds and runs")
