# Fails unless the tree of the workflow preset PRESET, once its workflow has
# run, is what docs/configurations.md says of it in "What each workflow
# runs": its library, static or shared, as the tree's cache has it, and the
# families of the tests that its test preset runs, as `ctest --preset PRESET
# -N` lists them (a family is a test name's first part, before its first
# dot, and the unit tests, which keep GoogleTest's names, are `unit`), no
# more and no fewer. A preset whose tree is named by the
# environment (matrix, linux-cross) is checked with that environment.
#
# usage: cmake -DPRESET=NAME -P .ci/check-configuration.cmake
cmake_minimum_required(VERSION 3.25)
set(top "${CMAKE_CURRENT_LIST_DIR}/..")
include("${top}/cmake/scripts/presets.cmake")
handle_presets_load("${top}/CMakePresets.json")
if(NOT PRESET)
  message(FATAL_ERROR "usage: cmake -DPRESET=NAME -P .ci/check-configuration.cmake")
endif()

# What the page claims: the row of PRESET in the section's table,
# | `NAME` | static or shared | `family` `family` ... (or none) |
file(READ "${top}/docs/configurations.md" page)
set(heading "\n## What each workflow runs\n")
string(FIND "${page}" "${heading}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "docs/configurations.md has no section \"What each workflow runs\"")
endif()
string(LENGTH "${heading}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${page}" ${at} -1 rest)
string(FIND "${rest}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${rest}" 0 ${end} rest)
endif()
set(section "\n${rest}")
if(NOT section MATCHES "\n\\| `${PRESET}` \\| ([a-z]+) \\| ([^|\n]*) \\|")
  message(FATAL_ERROR "docs/configurations.md: \"What each workflow runs\" has no row for ${PRESET}")
endif()
set(claimed_library "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "`[^`]+`" claimed_families "${CMAKE_MATCH_2}")
list(TRANSFORM claimed_families REPLACE "`" "")
list(SORT claimed_families)

# What the tree is.
handle_preset_get(configure workflowPresets "${PRESET}" steps 0 name)
handle_configure_preset_field(tree "${configure}" binaryDir)
handle_preset_expand(tree "${configure}" "${tree}")
if(NOT EXISTS "${tree}/CMakeCache.txt")
  message(FATAL_ERROR "${PRESET}: its tree ${tree} is not configured; run its workflow first")
endif()
file(STRINGS "${tree}/CMakeCache.txt" shared REGEX "^BUILD_SHARED_LIBS:")
set(library static)
if(shared MATCHES "=(ON|TRUE|YES|1)$")
  set(library shared)
endif()
handle_preset_names(test_presets testPresets)
set(families "")
if(PRESET IN_LIST test_presets)
  execute_process(COMMAND ctest --preset "${PRESET}" -N WORKING_DIRECTORY "${top}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PRESET}: ctest --preset ${PRESET} -N failed (${status}):\n${listed}${err}")
  endif()
  string(REGEX MATCHALL "\n *Test +#[0-9]+: [^\n ]+" tests "${listed}")
  foreach(test IN LISTS tests)
    string(REGEX REPLACE ".*: " "" test "${test}")
    if(test MATCHES "^([a-z_]+)\\.")
      list(APPEND families "${CMAKE_MATCH_1}")
    else()
      # GoogleTest's cases keep GoogleTest's names (HandleTest.*,
      # EveryKindOfInt/HandleRoundTrip.*): the unit tests.
      list(APPEND families unit)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES families)
endif()
if(NOT families)
  set(families none)
endif()
list(SORT families)

set(failures "")
if(NOT library STREQUAL claimed_library)
  string(APPEND failures "\n  its library is ${library}, not ${claimed_library}")
endif()
foreach(family IN LISTS families)
  if(NOT family IN_LIST claimed_families)
    string(APPEND failures "\n  it runs tests of the family ${family}, which the page does not name")
  endif()
endforeach()
foreach(family IN LISTS claimed_families)
  if(NOT family IN_LIST families)
    string(APPEND failures "\n  it runs no test of the family ${family}, which the page names")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${PRESET} (${tree}) is not what docs/configurations.md says:${failures}")
endif()
list(JOIN families " " families)
message(STATUS "${PRESET}: ${library}, the families ${families}, as docs/configurations.md says")
