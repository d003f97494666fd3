# Prints each workflow preset of CMakePresets.json on a line of its own: its
# name, a space, and how CI runs it. A preset says that in its vendor field,
# "vendor": {"handle/ci": {"run": HOW}}:
#   first          .ci/run runs it before the others, as README.md's command;
#   matrix         once for each compiler and level of .ci/matrix;
#   architectures  once for each architecture of .ci/architectures.sh;
# and a preset that says nothing is printed with `parallel`: .ci/run runs it
# beside the others. Any other HOW is an error, so that a misspelt one cannot
# drop a preset from CI.
#
# usage: cmake -P .ci/workflows.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/scripts/presets.cmake")
handle_presets_load("${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json")
handle_preset_names(names workflowPresets)
if(NOT names)
  message(FATAL_ERROR "${HANDLE_PRESETS_FILE} has no workflow presets")
endif()

set(lines "")
foreach(name IN LISTS names)
  handle_preset_get(how workflowPresets "${name}" vendor handle/ci run)
  if(how STREQUAL "")
    set(how parallel)
  elseif(NOT how MATCHES "^(first|matrix|architectures)$")
    message(FATAL_ERROR "workflow preset ${name}: vendor handle/ci run is \"${how}\"; "
                        "it is first, matrix, architectures, or left out for one that runs beside the others")
  endif()
  string(APPEND lines "${name} ${how}\n")
endforeach()

# message() writes to standard error; the list goes to standard output.
string(STRIP "${lines}" lines)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}" COMMAND_ERROR_IS_FATAL ANY)
