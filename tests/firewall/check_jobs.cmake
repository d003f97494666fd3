# handle_run_jobs() (cmake/firewall/as_built/jobs.cmake), which runs the
# library checks' commands several at a time, on a table of jobs: each runs
# exactly once, with its arguments as given; a job that fails is named, with
# what it printed; one that prints more than a pipe holds still finishes.
# The same with DIRECT, where a job that fails runs again, alone.
# usage: cmake -DWORK_DIR=... -P check_jobs.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/as_built/jobs.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The job: appends its one argument, TEXT, to its own file, then prints
# SIZE bytes and exits with STATUS.
file(WRITE "${WORK_DIR}/job.cmake" [=[
file(APPEND "${OUT}" "${TEXT}\n")
string(REPEAT "x" ${SIZE} said)
message("${said}")
if(NOT STATUS EQUAL 0)
  message(FATAL_ERROR "job ${NAME} stops")
endif()
]=])
# Columns: name, TEXT (encoded, handle_list_encode()), SIZE, STATUS; no
# argument of a job holds a ';', which a CMake list splits. More jobs than the machine's processors
# run in more than one round.
set(table
  plain        "one"            10      0
  spaces       "a b  \"c\""     10      0
  brackets     "@oindex@c"      10      0
  talkative    "many"           200000  0
  failing      "none"           10      1)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
foreach(k RANGE 1 ${cores})
  list(APPEND table round_${k} "round ${k}" 10 0)
endforeach()
set(jobs "")
set(names "")
while(table)
  list(POP_FRONT table name text size status)
  list(APPEND names ${name})
  handle_list_decode(text_${name} "${text}")
  list(APPEND jobs "${name}|${size}|${status}")
endwhile()

set(failures "")
foreach(mode "" DIRECT)
  set(work "${WORK_DIR}/run${mode}")
  set(mode_jobs "")
  foreach(job IN LISTS jobs)
    string(REPLACE "|" ";" job "${job}")
    list(GET job 0 name)
    list(GET job 1 size)
    list(GET job 2 status)
    set(job ${CMAKE_COMMAND} "-DOUT=${work}/${name}.txt" "-DNAME=${name}" "-DTEXT=${text_${name}}"
            "-DSIZE=${size}" "-DSTATUS=${status}" -P "${WORK_DIR}/job.cmake")
    handle_list_encode(job "${job}")
    list(APPEND mode_jobs "${name}|${job}")
  endforeach()
  handle_run_jobs("${mode_jobs}" "${work}/kept" failed ${mode})
  set(in "")
  if(mode)
    set(in " (${mode})")
  endif()
  foreach(name IN LISTS names)
    set(ran "")
    if(EXISTS "${work}/${name}.txt")
      file(READ "${work}/${name}.txt" ran)
    endif()
    set(want "${text_${name}}\n")
    if(mode AND name STREQUAL "failing")
      # Run again, alone, for what it prints.
      string(REPEAT "${want}" 2 want)
    endif()
    if(NOT ran STREQUAL want)
      string(APPEND failures "\n  ${name}${in}: its file holds '${ran}', not its text as often as it ran, '${want}'")
    endif()
  endforeach()
  if(NOT failed MATCHES "^\n  failing:\n.*job failing stops")
    string(APPEND failures "\n  the failing job${in} is not named with what it printed: '${failed}'")
  endif()
  string(REGEX MATCHALL "\n  [a-z_0-9]+:\n" named "${failed}")
  list(LENGTH named count)
  if(NOT count EQUAL 1)
    string(APPEND failures "\n  ${count} jobs${in} are named as failed, not the one:${named}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "handle_run_jobs() does not run each job once as given:${failures}")
endif()
message(STATUS "each of the jobs ran once, as given, and with DIRECT; the one that failed is named")
