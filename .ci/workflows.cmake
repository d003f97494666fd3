# Prints each workflow preset of CMakePresets.json on a line of its own: its
# name, a space, and how CI runs it. A preset says that in its vendor field,
# "vendor": {"handle/ci": {"run": HOW}}:
#   first     .ci/run runs it before the others, as README.md's command;
#   matrix    .ci/matrix runs it, for each compiler at each level;
# and a preset that says nothing is printed with `parallel`: .ci/run runs it
# beside the other such presets. Any other HOW is an error, so that a
# misspelt one cannot drop a preset from CI.
#
# usage: cmake -P .ci/workflows.cmake
cmake_minimum_required(VERSION 3.25)

set(presets "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json")
file(READ "${presets}" json)
string(JSON count LENGTH "${json}" workflowPresets)
if(count EQUAL 0)
  message(FATAL_ERROR "${presets} has no workflow presets")
endif()

set(lines "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" workflowPresets ${i} name)
  string(JSON how ERROR_VARIABLE absent GET "${json}" workflowPresets ${i} vendor handle/ci run)
  if(absent)
    set(how parallel)
  elseif(NOT how MATCHES "^(first|matrix)$")
    message(FATAL_ERROR "workflow preset ${name}: vendor handle/ci run is \"${how}\"; "
                        "it is first, matrix, or left out for one that runs beside the others")
  endif()
  string(APPEND lines "${name} ${how}\n")
endforeach()

# message() writes to standard error; the list goes to standard output.
string(STRIP "${lines}" lines)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}" COMMAND_ERROR_IS_FATAL ANY)
