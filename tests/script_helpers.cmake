# Helpers for the test scripts that CMake runs with -P; include() it.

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

# For the scripts that write copies of the real Handle sources with one
# change: replaces `from` by `to` in the variable `var`, and fails, naming
# `what`, if `from` is not there, so that a change to the real sources cannot
# silently leave a copy unchanged.
function(handle_edit var what from to)
  string(FIND "${${var}}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${from}' not found")
  endif()
  string(REPLACE "${from}" "${to}" edited "${${var}}")
  set(${var} "${edited}" PARENT_SCOPE)
endfunction()

# Writes `text` to `file`, touching it only if it changes, so that what is
# built from it is rebuilt only when it must be.
function(handle_write_if_changed file text)
  file(WRITE "${file}.tmp" "${text}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.tmp")
endfunction()
