# What Ninja would do in a build tree, and what it knows of what each object
# includes, for the scripts that check what a change rebuilds; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/process.cmake")

# Asks Ninja what it would do now in the build tree `build`: sets `units_var`
# to the sources it would compile, as the object files name them
# ("src/Handle.cpp" for .../handle.dir/src/Handle.cpp.o), and `plan_var` to
# the whole plan, one step a line. Its reasons are printed.
function(handle_ninja_plan ninja build units_var plan_var)
  handle_run("${ninja}" -C "${build}" -n -d explain)
  message(STATUS "ninja -n -d explain:\n${err}${out}")
  string(REGEX MATCHALL "Building CXX object [^\n]*\\.dir/[^\n ]*\\.o" steps "${out}")
  list(TRANSFORM steps REPLACE "^.*\\.dir/(.*)\\.o$" "\\1")
  set(${units_var} "${steps}" PARENT_SCOPE)
  set(${plan_var} "${out}" PARENT_SCOPE)
endfunction()

# Sets `var` to Ninja's record of the dependencies in the build tree `build`:
# for each object, "OBJECT=FILE|FILE|...", its source first, each file
# absolute. Given OBJECTS, of those alone, read with the build file FILE.
function(handle_ninja_dependencies ninja build var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "FILE" "OBJECTS")
  set(options "")
  if(arg_FILE)
    set(options -f "${arg_FILE}")
  endif()
  handle_run("${ninja}" -C "${build}" ${options} -t deps ${arg_OBJECTS})
  set(records "")
  string(REGEX MATCHALL "[^\n]+" lines "${out}")
  set(record "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*): #deps")
      if(record)
        list(APPEND records "${record}")
      endif()
      set(record "${CMAKE_MATCH_1}=")
    elseif(line MATCHES "^    (.+)$")
      get_filename_component(file "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR "${build}")
      string(APPEND record "${file}|")
    endif()
  endforeach()
  if(record)
    list(APPEND records "${record}")
  endif()
  set(${var} "${records}" PARENT_SCOPE)
endfunction()

# Touches each of the files again until its time is past the end of the last
# build in the build tree `build`, as Ninja records it, so that Ninja sees it
# changed: at once where the file system keeps fine times, within a second
# where it keeps coarse ones. It waits only while a touch still lands in the
# build's tick, so files touched together wait once between them.
function(handle_newer_than_build build)
  file(TIMESTAMP "${build}/.ninja_log" built "%s%f")
  foreach(file IN LISTS ARGN)
    file(TIMESTAMP "${file}" changed "%s%f")
    while(NOT changed GREATER built)
      file(TOUCH "${file}")
      file(TIMESTAMP "${file}" changed "%s%f")
      if(NOT changed GREATER built)
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
      endif()
    endwhile()
  endforeach()
endfunction()
