# docs/options.md and CMakePresets.json stay true to cmake/HandleOptions.cmake:
# every option and cache variable HANDLE_* that the module declares has a row
# of the page's tables, whose default is the declared one; every HANDLE_* row
# names one that the module declares; and every HANDLE_* cache variable that
# a configure preset sets is one that the module declares, so that a misspelt
# one fails here rather than draw CMake's warning alone. Each difference is
# printed; any fails the check.
#
# usage: cmake -P .ci/check-options.cmake
cmake_minimum_required(VERSION 3.25)
set(top "${CMAKE_CURRENT_LIST_DIR}/..")
include("${top}/cmake/scripts/presets.cmake")
file(READ "${top}/cmake/HandleOptions.cmake" module)
file(READ "${top}/docs/options.md" page)

# The declarations, NAME=DEFAULT: option(NAME "..." DEFAULT) and
# set(NAME DEFAULT CACHE ...).
set(declared "")
string(REGEX MATCHALL "\noption\\(HANDLE_[A-Z_]+ \"[^\"]*\" [^)\n]+\\)" options "${module}")
foreach(entry IN LISTS options)
  string(REGEX MATCH "option\\((HANDLE_[A-Z_]+) \"[^\"]*\" ([^)]+)\\)" matched "${entry}")
  list(APPEND declared "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
endforeach()
string(REGEX MATCHALL "\nset\\(HANDLE_[A-Z_]+ (\"[^\"]*\"|[^ ]+) CACHE" caches "${module}")
foreach(entry IN LISTS caches)
  string(REGEX MATCH "set\\((HANDLE_[A-Z_]+) (\"[^\"]*\"|[^ ]+) CACHE" matched "${entry}")
  string(REPLACE "\"" "" value "${CMAKE_MATCH_2}")
  list(APPEND declared "${CMAKE_MATCH_1}=${value}")
endforeach()

set(failures "")
set(names "")
foreach(entry IN LISTS declared)
  string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
  set(name "${CMAKE_MATCH_1}")
  set(value "${CMAKE_MATCH_2}")
  list(APPEND names "${name}")
  if(NOT page MATCHES "\n\\| `${name}` \\| ([^|]*) \\|")
    list(APPEND failures "${name}: declared, but no row of docs/options.md")
    continue()
  endif()
  set(shown "${CMAKE_MATCH_1}")
  # ${PROJECT_IS_TOP_LEVEL} is ON at the top level; an empty default is "empty".
  if(value STREQUAL "\${PROJECT_IS_TOP_LEVEL}")
    set(value "ON")
  elseif(value STREQUAL "")
    set(value "empty")
  endif()
  if(NOT shown MATCHES "^`?${value}`?( |$)")
    list(APPEND failures "${name}: the default is ${value}, docs/options.md says '${shown}'")
  endif()
endforeach()
# The rows of the project's own options, before the tables of CMake's own and
# of the environment.
string(REGEX REPLACE "\n## CMake's own.*$" "" own "${page}")
string(REGEX MATCHALL "\n\\| `HANDLE_[A-Z_]+` \\|" rows "${own}")
foreach(row IN LISTS rows)
  string(REGEX MATCH "HANDLE_[A-Z_]+" name "${row}")
  if(NOT name IN_LIST names)
    list(APPEND failures "${name}: a row of docs/options.md, but cmake/HandleOptions.cmake declares no such option")
  endif()
endforeach()
handle_presets_load("${top}/CMakePresets.json")
handle_preset_names(presets configurePresets)
foreach(preset IN LISTS presets)
  handle_preset_get(variables configurePresets "${preset}" cacheVariables)
  if(NOT variables)
    continue()
  endif()
  string(JSON count LENGTH "${variables}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name MEMBER "${variables}" ${i})
    if(name MATCHES "^HANDLE_" AND NOT name IN_LIST names)
      list(APPEND failures "${name}: set by the configure preset ${preset}, but cmake/HandleOptions.cmake declares no such option")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "docs/options.md has a row for each option of cmake/HandleOptions.cmake, with its default, "
               "and the presets set no other HANDLE_ option")
