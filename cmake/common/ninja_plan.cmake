# What Ninja would do in a build tree, for the scripts that check what a
# change rebuilds; include() it.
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
