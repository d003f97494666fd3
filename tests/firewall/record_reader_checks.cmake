# The checks of check_record_reader.cmake and what they count: a failure
# reported, a value compared, and the units queued for compiling, with
# strict warnings as errors, then compiled (and run) at once. include() it.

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
# and then run: it must exit 0. Flags after <exe> are added to the strict
# ones. The queue is compiled at once, in parallel.
function(expect_compiles what file)
  set(exe "${ARGV2}")
  set(flags "")
  if(ARGC GREATER 3)
    list(SUBLIST ARGV 3 -1 flags)
  endif()
  string(REPLACE ";" "," what "${what}")
  string(REPLACE ";" " " flags "${flags}")
  set_property(GLOBAL APPEND PROPERTY compiles "${what}|${file}|${exe}|${flags}")
endfunction()

# Sets what, file, exe and flags, in the caller's scope, to the parts of a
# job that expect_compiles() queued.
macro(job_parts job)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${job}")
  set(what "${CMAKE_MATCH_1}")
  set(file "${CMAKE_MATCH_2}")
  set(exe "${CMAKE_MATCH_3}")
  separate_arguments(flags UNIX_COMMAND "${CMAKE_MATCH_4}")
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
        list(APPEND commands COMMAND "${CXX}" ${STRICT} ${flags} -fsyntax-only "${file}")
      else()
        list(APPEND commands COMMAND "${CXX}" ${STRICT} ${flags} -o "${exe}" "${file}")
      endif()
    endforeach()
    # The commands of one execute_process() run at once, as a pipeline.
    execute_process(${commands} RESULTS_VARIABLE results OUTPUT_QUIET ERROR_QUIET)
    foreach(job rc IN ZIP_LISTS batch results)
      job_parts("${job}")
      if(NOT rc EQUAL 0)
        execute_process(COMMAND "${CXX}" ${STRICT} ${flags} -fsyntax-only "${file}" ERROR_VARIABLE err OUTPUT_QUIET)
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
