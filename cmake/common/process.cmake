# The process runner of the scripts that CMake runs with -P; include() it.
include_guard(GLOBAL)

# Runs the command in ARGN and fails with all that it printed if it fails;
# sets `out` and `err` to what it wrote on standard output and error.
function(handle_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()
