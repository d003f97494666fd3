# The build of targets that the build leaves out, for the check scripts that
# build what they check when they run; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/process.cmake")

# Sets `var` to the command that builds, in the build tree `build_dir` that
# `generator` wrote and `make_program` runs, for the configuration `config`,
# the targets that follow it. A Ninja tree is built by its Ninja at once:
# cmake --build, which would run it, costs as much again as a build that has
# little to do. `config` may be a generator expression, for a test's command.
function(handle_build_command var generator make_program build_dir config)
  if(generator STREQUAL "Ninja")
    set(${var} "${make_program}" -C "${build_dir}" PARENT_SCOPE)
  elseif(generator STREQUAL "Ninja Multi-Config")
    set(${var} "${make_program}" -C "${build_dir}" -f "build-${config}.ninja" PARENT_SCOPE)
  elseif(config)
    set(${var} ${CMAKE_COMMAND} --build "${build_dir}" --config "${config}" --target PARENT_SCOPE)
  else()
    set(${var} ${CMAKE_COMMAND} --build "${build_dir}" --target PARENT_SCOPE)
  endif()
endfunction()

# Builds the targets in ARGN in the build tree BUILD_DIR, for the
# configuration CONFIG, with the generator and the make program that its
# cache names, and fails with all that the build printed if it fails.
function(handle_build_targets)
  if(NOT ARGN)
    return()
  endif()
  file(STRINGS "${BUILD_DIR}/CMakeCache.txt" generator REGEX "^CMAKE_GENERATOR:INTERNAL=")
  file(STRINGS "${BUILD_DIR}/CMakeCache.txt" make_program REGEX "^CMAKE_MAKE_PROGRAM:[A-Z]+=")
  string(REGEX REPLACE "^[^=]*=" "" generator "${generator}")
  string(REGEX REPLACE "^[^=]*=" "" make_program "${make_program}")
  handle_build_command(build "${generator}" "${make_program}" "${BUILD_DIR}" "${CONFIG}")
  handle_run(${build} ${ARGN})
endfunction()
