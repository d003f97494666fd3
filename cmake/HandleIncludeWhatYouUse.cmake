# The target include_what_you_use, built with everything: include-what-you-use
# on every unit of the project's own sources, from the compilation database,
# each finding an error, so that a unit that includes a header it does not use,
# or uses one that it does not include, fails the build. CMake's own
# CMAKE_CXX_INCLUDE_WHAT_YOU_USE reports findings as warnings and never fails.
# The mapping file .iwyu.imp corrects the tool where it is wrong, each line
# with its reason.
# iwyu_tool runs the include-what-you-use that PATH holds.
find_program(HANDLE_IWYU_TOOL iwyu_tool REQUIRED)
find_program(HANDLE_INCLUDE_WHAT_YOU_USE include-what-you-use REQUIRED)
add_custom_target(include_what_you_use ALL
  COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${PROJECT_BINARY_DIR}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "-DIWYU_TOOL=${HANDLE_IWYU_TOOL}"
          "-DMAPPING=${PROJECT_SOURCE_DIR}/.iwyu.imp"
          -P "${PROJECT_SOURCE_DIR}/cmake/scripts/run_iwyu.cmake"
  COMMENT "include-what-you-use on every unit"
  VERBATIM)
