# The build of a target that the build leaves out, for the check scripts that
# build what they check when they run; include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/process.cmake")

# Builds the targets in ARGN in the build tree BUILD_DIR, for the
# configuration CONFIG, and fails with all that the build printed if it fails.
function(handle_build_targets)
  set(config "")
  if(CONFIG)
    set(config --config "${CONFIG}")
  endif()
  foreach(target IN LISTS ARGN)
    handle_run(${CMAKE_COMMAND} --build "${BUILD_DIR}" ${config} --target ${target})
  endforeach()
endfunction()
