# Commands run a few at a time, as many as the machine has processors, for
# the scripts that do one thing for each of many classes or units. Each runs
# through record_verdict.cmake, which keeps what it prints in a file of its
# own: the commands of one execute_process() run at once as a pipeline, and
# one that wrote to the next one's input could be stopped by it. The command
# follows `--`, where cmake leaves it unread: cmake would run a script that
# followed the wrapper's as a second script of its own. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")
set(HANDLE_FIREWALL_RECORD_VERDICT "${CMAKE_CURRENT_LIST_DIR}/../scripts/record_verdict.cmake")

# Runs the jobs `jobs`, each "NAME|COMMAND" with COMMAND encoded
# (handle_list_encode()), a few at a time, keeping what each prints in
# `dir`; sets `failed_var` to a line for each that failed, its name and all
# that it printed. With DIRECT, for commands that print nothing to standard
# output and may run again, as a compiler's with its output file: each runs
# without the wrapper, and one that fails runs again alone, through it, for
# what it prints.
function(handle_run_jobs jobs dir failed_var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "DIRECT" "" "")
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  file(MAKE_DIRECTORY "${dir}")
  set(failed "")
  set(n 0)
  while(jobs)
    # The batch: each job's name, the file that keeps what it printed, and
    # its command, encoded; run through the wrapper, or as they are.
    set(names "")
    set(kepts "")
    set(encoded "")
    set(wrapped "")
    set(direct "")
    foreach(k RANGE 1 ${cores})
      if(NOT jobs)
        break()
      endif()
      list(POP_FRONT jobs job)
      string(REGEX REPLACE "\\|.*$" "" name "${job}")
      string(REGEX REPLACE "^[^|]*\\|" "" command "${job}")
      set(kept "${dir}/job-${n}.txt")
      file(REMOVE "${kept}")
      list(APPEND names "${name}")
      list(APPEND kepts "${kept}")
      list(APPEND encoded "${command}")
      handle_list_decode(command "${command}")
      list(APPEND wrapped COMMAND "${CMAKE_COMMAND}" "-DVERDICT=${kept}" -P "${HANDLE_FIREWALL_RECORD_VERDICT}"
                          -- ${command})
      list(APPEND direct COMMAND ${command})
      math(EXPR n "${n} + 1")
    endforeach()
    if(arg_DIRECT)
      execute_process(${direct} RESULTS_VARIABLE statuses OUTPUT_QUIET ERROR_QUIET)
      foreach(kept command status IN ZIP_LISTS kepts encoded statuses)
        if(status STREQUAL "0")
          file(WRITE "${kept}" "pass\n")
        else()
          handle_list_decode(command "${command}")
          execute_process(COMMAND "${CMAKE_COMMAND}" "-DVERDICT=${kept}" -P "${HANDLE_FIREWALL_RECORD_VERDICT}"
                                  -- ${command} OUTPUT_QUIET ERROR_QUIET)
        endif()
      endforeach()
    else()
      execute_process(${wrapped} OUTPUT_QUIET ERROR_QUIET)
    endif()
    foreach(name kept IN ZIP_LISTS names kepts)
      set(said "no record of the run")
      if(EXISTS "${kept}")
        file(READ "${kept}" said)
      endif()
      if(NOT said MATCHES "^pass\n")
        string(REGEX REPLACE "^fail\n" "" said "${said}")
        string(APPEND failed "\n  ${name}:\n${said}")
      endif()
    endforeach()
  endwhile()
  set(${failed_var} "${failed}" PARENT_SCOPE)
endfunction()
