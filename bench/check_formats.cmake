# Runs a benchmark in Google Benchmark's machine-readable formats and fails
# unless each is exactly what its readers expect, with every case in it: JSON
# on standard output, JSON in the file that --benchmark_out names, and CSV on
# standard output.
# usage: cmake -DBENCH=handle_bench -DVARIANT=handle -DWORK_DIR=... -P check_formats.cmake
cmake_minimum_required(VERSION 3.25)
set(cases change_read/${VARIANT} change_read/plain life/${VARIANT} life/plain)
file(MAKE_DIRECTORY "${WORK_DIR}")

include("${CMAKE_CURRENT_LIST_DIR}/../tests/script_helpers.cmake")

# Fails unless `text` parses as JSON whose "benchmarks" name every case.
function(expect_json what text)
  string(JSON count ERROR_VARIABLE error LENGTH "${text}" benchmarks)
  if(error)
    message(FATAL_ERROR "${what} is not Google Benchmark's JSON (${error}):\n${text}")
  endif()
  set(names "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${text}" benchmarks ${i} name)
    list(APPEND names "${name}")
  endforeach()
  foreach(name IN LISTS cases)
    if(NOT name IN_LIST names)
      message(FATAL_ERROR "${what} has no case ${name}; it has: ${names}")
    endif()
  endforeach()
  message(STATUS "${what}: valid JSON with ${names}")
endfunction()

handle_run("${BENCH}" --benchmark_format=json)
expect_json("--benchmark_format=json on standard output" "${out}")

set(out_file "${WORK_DIR}/${VARIANT}.json")
file(REMOVE "${out_file}")
handle_run("${BENCH}" --benchmark_out=${out_file} --benchmark_out_format=json)
file(READ "${out_file}" json)
expect_json("--benchmark_out_format=json in --benchmark_out" "${json}")

handle_run("${BENCH}" --benchmark_format=csv)
string(REGEX REPLACE "\n$" "" csv "${out}")
string(REPLACE "\n" ";" rows "${csv}")
list(POP_FRONT rows header)
if(NOT header MATCHES "^name,iterations,real_time,")
  message(FATAL_ERROR "--benchmark_format=csv does not start with the CSV header:\n${csv}")
endif()
set(names "")
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^\"([^\"]+)\",[0-9]+,")
    message(FATAL_ERROR "--benchmark_format=csv has a line that is not a case's row: ${row}")
  endif()
  list(APPEND names "${CMAKE_MATCH_1}")
endforeach()
if(NOT names STREQUAL cases)
  message(FATAL_ERROR "--benchmark_format=csv has the rows ${names}, not ${cases}")
endif()
message(STATUS "--benchmark_format=csv: the header and one row for each of ${names}")
