# The build of targets that the build leaves out, for the check scripts that
# build what they check when they run; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/process.cmake")

# Builds the targets in ARGN in the build tree BUILD_DIR, for the
# configuration CONFIG, and fails with all that the build printed if it
# fails. A Ninja tree is built by its Ninja, as its cache names it, at once:
# cmake --build, which would run it, costs as much again as a build that has
# little to do.
function(handle_build_targets)
  if(NOT ARGN)
    return()
  endif()
  file(STRINGS "${BUILD_DIR}/CMakeCache.txt" generator REGEX "^CMAKE_GENERATOR:INTERNAL=")
  file(STRINGS "${BUILD_DIR}/CMakeCache.txt" make_program REGEX "^CMAKE_MAKE_PROGRAM:[A-Z]+=")
  string(REGEX REPLACE "^[^=]*=" "" generator "${generator}")
  string(REGEX REPLACE "^[^=]*=" "" make_program "${make_program}")
  if(generator STREQUAL "Ninja")
    handle_run("${make_program}" -C "${BUILD_DIR}" ${ARGN})
  elseif(generator STREQUAL "Ninja Multi-Config")
    handle_run("${make_program}" -C "${BUILD_DIR}" -f "build-${CONFIG}.ninja" ${ARGN})
  else()
    set(config "")
    if(CONFIG)
      set(config --config "${CONFIG}")
    endif()
    handle_run(${CMAKE_COMMAND} --build "${BUILD_DIR}" ${config} --target ${ARGN})
  endif()
endfunction()
