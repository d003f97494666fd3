# Commands run a few at a time, as many as the machine has processors, for
# the scripts that do one thing for each of many classes or units.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Runs the jobs `jobs`, each "NAME|COMMAND" with COMMAND encoded
# (handle_list_encode()), a few at a time; sets `failed_var` to a line for
# each that failed, its name and all that it printed when run again alone.
function(handle_run_jobs jobs failed_var)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  set(failed "")
  while(jobs)
    set(batch "")
    set(commands "")
    foreach(k RANGE 1 ${cores})
      if(NOT jobs)
        break()
      endif()
      list(POP_FRONT jobs job)
      list(APPEND batch "${job}")
      string(REGEX REPLACE "^[^|]*\\|" "" command "${job}")
      handle_list_decode(command "${command}")
      list(APPEND commands COMMAND ${command})
    endforeach()
    # The commands of one execute_process() run at once, as a pipeline.
    execute_process(${commands} RESULTS_VARIABLE results OUTPUT_QUIET ERROR_QUIET)
    foreach(job status IN ZIP_LISTS batch results)
      if(NOT status EQUAL 0)
        string(REGEX REPLACE "\\|.*$" "" name "${job}")
        string(REGEX REPLACE "^[^|]*\\|" "" command "${job}")
        handle_list_decode(command "${command}")
        execute_process(COMMAND ${command} OUTPUT_VARIABLE out ERROR_VARIABLE err)
        string(APPEND failed "\n  ${name}:\n${out}${err}")
      endif()
    endforeach()
  endwhile()
  set(${failed_var} "${failed}" PARENT_SCOPE)
endfunction()
