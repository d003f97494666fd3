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
    handle_list_decode(f "${f}")
    string(APPEND lines "${f}\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Queues the unit <file> for compiling with strict warnings: <what> fails
# unless the compiler accepts it. With a program name <exe>, it is built,
# and then run: it must exit 0. The queue is compiled at once, in parallel.
function(expect_compiles what file)
  set(exe "${ARGV2}")
  string(REPLACE ";" "," what "${what}")
  set_property(GLOBAL APPEND PROPERTY compiles "${what}|${file}|${exe}")
endfunction()

# Sets what, file and exe, in the caller's scope, to the parts of a job that
# expect_compiles() queued.
macro(job_parts job)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${job}")
  set(what "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  set(exe "${CMAKE_MATCH_3}")
endmacro()

# Compiles (and runs) what expect_compiles() queued, as many at once as the
# machine has cores.
function(run_compiles)
  get_property(jobs GLOBAL PROPERTY compiles)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  while(jobs)
    set(batch "")
    set(commands "")
    foreach(k RANGE 1 ${cores})
      if(NOT jobs)
        break()
      endif()
      list(POP_FRONT jobs job)
      list(APPEND batch "${job}")
      job_parts("${job}")
      if(exe STREQUAL "")
        list(APPEND commands COMMAND "${CXX}" ${STRICT} -fsyntax-only "${file}")
      else()
        list(APPEND commands COMMAND "${CXX}" ${STRICT} -o "${exe}" "${file}")
      endif()
    endforeach()
    # The commands of one execute_process() run at once, as a pipeline.
    execute_process(${commands} RESULTS_VARIABLE results OUTPUT_QUIET ERROR_QUIET)
    foreach(job rc IN ZIP_LISTS batch results)
      job_parts("${job}")
      if(NOT rc EQUAL 0)
        execute_process(COMMAND "${CXX}" ${STRICT} -fsyntax-only "${file}" ERROR_VARIABLE err OUTPUT_QUIET)
        fail("${what}: ${CXX} rejects ${file}:\n${err}")
      elseif(NOT exe STREQUAL "")
        execute_process(COMMAND "${exe}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
        if(NOT rc EQUAL 0)
          fail("${what}: ${exe} exits ${rc}: ${out}")
        endif()
      endif()
    endforeach()
  endwhile()
  set_property(GLOBAL PROPERTY compiles "")
endfunction()

# Reads record <name> of the text in <var> (handle_read_record) with the
# prefix <out>, and sets in the caller's scope what it reads, and also
# <out>_ITEMS, the members, one a line, "kind:names:access:flags", and
# <out>_TEXTS, the members but the labels, "kind:names:text", the text as
# written, escaped (handle_list_encode), a list element each.
function(read_items _ri_var _ri_name _ri_out)
  handle_read_record(${_ri_var} "${_ri_name}" ${_ri_out})
  set(items "")
  set(texts "")
  foreach(k b e n a f IN ZIP_LISTS ${_ri_out}_ITEM_KINDS ${_ri_out}_ITEM_BEGINS ${_ri_out}_ITEM_ENDS
                                   ${_ri_out}_ITEM_NAMES ${_ri_out}_ITEM_ACCESS ${_ri_out}_ITEM_FLAGS)
    string(APPEND items "${k}:${n}:${a}:${f}\n")
    if(NOT k STREQUAL "label")
      math(EXPR l "${e} - ${b}")
      string(SUBSTRING "${${_ri_var}}" ${b} ${l} t)
      handle_list_encode(t "${k}:${n}:${t}")
      list(APPEND texts "${t}")
    endif()
  endforeach()
  string(REGEX REPLACE "\n$" "" items "${items}")
  foreach(v FOUND LINE ERROR KEYWORD HEAD FIELDS NAMES ACCESS LABELLED BODY_BEGIN BODY_END ITEM_KINDS ITEM_BEGINS
            ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS ITEM_TYPE_NAMES ITEM_TYPE_BEGINS ITEM_TYPE_ENDS)
    set(${_ri_out}_${v} "${${_ri_out}_${v}}" PARENT_SCOPE)
  endforeach()
  set(${_ri_out}_ITEMS "${items}" PARENT_SCOPE)
  set(${_ri_out}_TEXTS "${texts}" PARENT_SCOPE)
endfunction()

# Sets <out> to the members but the labels, as read_items() writes them,
# that <layout> must make of the record <name> of the text in <var>, read
# as <r> (handle_read_record's prefix): each as it was written, where the
# layout puts it; reordered writes the data members in reverse order, or in
# the order of their names in `reordered_order` where the caller sets it.
# The new fields are left as "NEW" to be matched by expect_layout().
function(expected_texts _et_var _et_name r layout _et_out)
  set(texts "")
  set(data 0)
  foreach(k IN LISTS ${r}_ITEM_KINDS)
    if(k STREQUAL "data")
      math(EXPR data "${data} + 1")
    endif()
  endforeach()
  if(layout STREQUAL "leading-fields")
    set(texts NEW NEW NEW)
  elseif(data EQUAL 0)
    set(texts NEW)
  endif()
  set(seen 0)
  set(moved "")
  foreach(k b e n t tb te IN ZIP_LISTS ${r}_ITEM_KINDS ${r}_ITEM_BEGINS ${r}_ITEM_ENDS ${r}_ITEM_NAMES
                                     ${r}_ITEM_TYPE_NAMES ${r}_ITEM_TYPE_BEGINS ${r}_ITEM_TYPE_ENDS)
    if(k STREQUAL "label")
      continue()
    endif()
    math(EXPR l "${e} - ${b}")
    string(SUBSTRING "${${_et_var}}" ${b} ${l} member)
    if(NOT k STREQUAL "data" OR NOT layout STREQUAL "reordered")
      handle_list_encode(member "${k}:${n}:${member}")
      list(APPEND texts "${member}")
      if(k STREQUAL "data")
        math(EXPR seen "${seen} + 1")
        if(seen EQUAL data AND layout STREQUAL "grown")
          list(APPEND texts NEW)
        endif()
      endif()
      continue()
    endif()
    # reordered: a type that the member defines stays, as "TYPE;"; the
    # member moves, as "[specifiers] Type declarators;", to the last one's
    # place, in reverse order, behind a new field where fewer than two move.
    math(EXPR seen "${seen} + 1")
    if(NOT "${t}" STREQUAL "")
      math(EXPR l "${te} - ${tb}")
      string(SUBSTRING "${${_et_var}}" ${tb} ${l} type)
      handle_list_encode(type "type:${t}:${type};")
      list(APPEND texts "${type}")
      math(EXPR l "${tb} - ${b}")
      string(SUBSTRING "${${_et_var}}" ${b} ${l} specifiers)
      math(EXPR l "${e} - ${te}")
      string(SUBSTRING "${${_et_var}}" ${te} ${l} declarators)
      set(member "${specifiers}${t}${declarators}")
    endif()
    handle_list_encode(member "data:${n}:${member}")
    set(moved_${seen} "${member}")
    set(index_of_${n} ${seen})
    list(PREPEND moved ${seen})
    if(seen EQUAL data)
      if(data LESS 2)
        list(APPEND texts NEW)
      endif()
      if(DEFINED reordered_order)
        set(moved "")
        foreach(m IN LISTS reordered_order)
          list(APPEND moved ${index_of_${m}})
        endforeach()
      endif()
      foreach(m IN LISTS moved)
        list(APPEND texts "${moved_${m}}")
      endforeach()
    endif()
  endforeach()
  set(${_et_out} "${texts}" PARENT_SCOPE)
endfunction()

# Fails <what> unless the relayout <out> of the record <name> of <text>,
# read as R and N (read_items), is what <layout> makes of it: the members, as
# written, in the layout's order, the new fields of distinct builtin types
# with fresh names, perhaps initialised, and every data member keeping its
# access, the new ones public. Whether a new field must have an initialiser
# the rows' units show by compiling: a trivial record cleared with memset
# (none), a constexpr constructor or a constant record (one).
function(expect_layout what text out name layout)
  expected_texts(text "${name}" R ${layout} want)
  string(REPLACE "," ";" taken "${R_ITEM_NAMES}")
  list(APPEND taken ${R_NAMES})
  list(LENGTH want nw)
  list(LENGTH N_TEXTS ng)
  expect_eq("${what}: members" ${ng} ${nw})
  set(types "")
  set(got_lines "")
  set(want_lines "")
  foreach(w g IN ZIP_LISTS want N_TEXTS)
    handle_list_decode(g "${g}")
    if(w STREQUAL "NEW")
      # "data:NAME:TYPE NAME;", or "... = VALUE;".
      if(NOT g MATCHES "^data:([A-Za-z_0-9]+):(double|char|short|int) ([A-Za-z_0-9]+)( = [^ ;{}]+)?;$")
        fail("${what}: a new field is [${g}]: a builtin type, a name, perhaps an initialiser, and ';'")
      elseif(CMAKE_MATCH_1 IN_LIST taken)
        fail("${what}: a new field reuses the name ${CMAKE_MATCH_1}")
      else()
        list(APPEND types ${CMAKE_MATCH_2})
      endif()
      set(w "${g}")
    else()
      handle_list_decode(w "${w}")
    endif()
    string(APPEND got_lines "${g}\n")
    string(APPEND want_lines "${w}\n")
  endforeach()
  expect_eq("${what}: members in order, as written" "${got_lines}" "${want_lines}")
  list(LENGTH types nt)
  list(REMOVE_DUPLICATES types)
  list(LENGTH types nd)
  expect_eq("${what}: distinct types of the new fields" ${nd} ${nt})
  # Every field keeps its access; a new one is public.
  foreach(f a IN ZIP_LISTS R_FIELDS R_ACCESS)
    string(MD5 key "${f}")
    set(access_${key} ${a})
  endforeach()
  foreach(f a IN ZIP_LISTS N_FIELDS N_ACCESS)
    string(MD5 key "${f}")
    set(want_access public)
    if(DEFINED access_${key})
      set(want_access ${access_${key}})
    endif()
    handle_list_decode(shown "${f}")
    expect_eq("${what}: access of '${shown}'" ${a} ${want_access})
  endforeach()
endfunction()

# One row of the table: the unit <pre><record><post> must read as <found>,
# <line>, <names> (space separated), <fields> (one per line) and <error>
# ("" or "LINE:words the message holds"). Options: NAME, the record's
# qualified name (Body); ITEMS, its members as read_items() writes them;
# HEAD, its head; REORDERED, the names of its data members in the order
# that reordered writes them, where it is not their reverse order; RUN, the
# unit is a program that must exit 0, as written and in each layout. A readable record is also relaid out each way: each
# result must keep <pre>, the record's head and tail and <post> byte for
# byte (reordered adds its pragma ahead of the head), hold the members where
# the layout puts them (expect_layout), and compile.
function(record_case id pre record post found line names fields error)
  cmake_parse_arguments(PARSE_ARGV 9 arg "RUN" "NAME;ITEMS;HEAD" "REORDERED")
  if(DEFINED arg_REORDERED)
    set(reordered_order ${arg_REORDERED})
  endif()
  set(name Body)
  if(arg_NAME)
    set(name "${arg_NAME}")
  endif()
  set(text "${pre}${record}${post}")
  read_items(text "${name}" R)
  expect_eq("${id}: FOUND" "${R_FOUND}" "${found}")
  expect_eq("${id}: LINE" "${R_LINE}" "${line}")
  list(JOIN R_NAMES " " got)
  expect_eq("${id}: NAMES" "${got}" "${names}")
  fields_text("${R_FIELDS}" got)
  expect_eq("${id}: FIELDS" "${got}" "${fields}")
  if(DEFINED arg_ITEMS)
    expect_eq("${id}: ITEMS" "${R_ITEMS}" "${arg_ITEMS}")
  endif()
  if(DEFINED arg_HEAD)
    expect_eq("${id}: HEAD" "${R_HEAD}" "${arg_HEAD}")
  endif()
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

  set(exe "")
  if(arg_RUN)
    set(exe "${OUT_DIR}/${id}")
  endif()
  file(WRITE "${OUT_DIR}/${id}.cpp" "${text}")
  expect_compiles("${id}: the unit as written" "${OUT_DIR}/${id}.cpp" "${exe}")
  string(FIND "${record}" "{" head)
  math(EXPR head "${head} + 1")
  string(SUBSTRING "${record}" 0 ${head} head)
  string(FIND "${record}" "}" tail REVERSE)
  string(SUBSTRING "${record}" ${tail} -1 tail)
  set(want_after "${tail}${post}")
  string(LENGTH "${want_after}" na)
  foreach(layout IN LISTS LAYOUTS)
    set(what "${id} ${layout}")
    set(want_before "${pre}${head}")
    if(layout STREQUAL "reordered")
      # The pragma goes ahead of the head's line, its indentation kept.
      string(REGEX MATCH "[ \t]+$" indentation "${pre}")
      string(LENGTH "${pre}" np)
      string(LENGTH "${indentation}" ni)
      math(EXPR np "${np} - ${ni}")
      string(SUBSTRING "${pre}" 0 ${np} lines)
      set(want_before "${lines}${REORDER_PRAGMA}${indentation}${head}")
    endif()
    string(LENGTH "${want_before}" nb)
    handle_relayout_record(text "${name}" ${layout} out)
    string(LENGTH "${out}" n)
    math(EXPR cut "${n} - ${na}")
    string(SUBSTRING "${out}" 0 ${nb} before)
    string(SUBSTRING "${out}" ${cut} -1 after)
    expect_eq("${what}: text ahead of the body" "${before}" "${want_before}")
    expect_eq("${what}: text after the body" "${after}" "${want_after}")
    read_items(out "${name}" N)
    expect_eq("${what}: relayout reads back" "${N_FOUND}/${N_ERROR}" "TRUE/")
    if(N_FOUND AND N_ERROR STREQUAL "")
      expect_layout("${what}" "${text}" "${out}" "${name}" ${layout})
    endif()
    set(exe "")
    if(arg_RUN)
      set(exe "${OUT_DIR}/${id}.${layout}")
    endif()
    file(WRITE "${OUT_DIR}/${id}.${layout}.cpp" "${out}")
    expect_compiles("${what}" "${OUT_DIR}/${id}.${layout}.cpp" "${exe}")
  endforeach()
endfunction()

# Columns: id, text ahead of the record, the record, text after it,
# FOUND, LINE, NAMES, FIELDS, ERROR, then the options.

include("${CMAKE_CURRENT_LIST_DIR}/record_cases_read.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_cases_not_read.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_cases_classes.cmake")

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
# ahead of it; the time it takes is shown.
set(long_unit "#include <string>\n\nnamespace big {\n")
foreach(i RANGE 1 300)
  string(APPEND long_unit "// Thing ${i}, and what it holds: /* not a comment */ \"nor a literal\"\n"
    "struct Thing${i} {\n  int value = ${i};\n  std::string name = \"thing ${i}; {\";\n"
    "  int twice() const { return value * 2; /* { */ }\n};\n"
    "int use${i}(const Thing${i}& t) {\n  struct Body { int local; } b{t.twice()};\n  return b.local + 1'000;\n}\n\n")
endforeach()
string(APPEND long_unit "struct Body {\n  int value;\n  char tag;\n};\n}  // namespace big\n")
string(REGEX MATCHALL "\n" newlines "${long_unit}")
list(LENGTH newlines lines)
string(TIMESTAMP t0 "%s%f")
handle_read_record(long_unit big::Body L)
string(TIMESTAMP t1 "%s%f")
math(EXPR ms "(${t1} - ${t0}) / 1000")
math(EXPR body_line "${lines} - 4")
expect_eq("a unit of ${lines} lines" "${L_FOUND}/${L_LINE}/${L_NAMES}/${L_ERROR}" "TRUE/${body_line}/value;tag/")
message(STATUS "a unit of ${lines} lines read in ${ms} ms")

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
