# The target coverage_report: after the test suite has run in a HANDLE_COVERAGE
# build, gcovr reports line and branch coverage of the system's own units in
# src/ (not the tests, the benchmarks or the generated copies of the unit). It
# prints the summary and writes an HTML report with every line, a report to
# read rather than a gate: no figure is required.
find_program(HANDLE_GCOVR gcovr REQUIRED)
# gcov must come from the same GCC as the compiler: gcov-MAJOR, or a gcov
# whose own version has the compiler's major version.
string(REGEX MATCH "^[0-9]+" compiler_major "${CMAKE_CXX_COMPILER_VERSION}")
find_program(HANDLE_GCOV NAMES gcov-${compiler_major} gcov REQUIRED)
execute_process(COMMAND "${HANDLE_GCOV}" --version OUTPUT_VARIABLE gcov_version)
if(NOT gcov_version MATCHES "^[^\n]* ([0-9]+)\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "${HANDLE_GCOV} --version names no version:\n${gcov_version}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL compiler_major)
  message(FATAL_ERROR "${HANDLE_GCOV} is gcov ${CMAKE_MATCH_1}, not the gcov of "
                      "g++ ${CMAKE_CXX_COMPILER_VERSION}: install gcov-${compiler_major}, or set HANDLE_GCOV")
endif()
message(STATUS "Coverage: ${HANDLE_GCOV}, gcov ${CMAKE_MATCH_1}")
set(HANDLE_COVERAGE_REPORT "${PROJECT_BINARY_DIR}/coverage/index.html")
add_custom_target(coverage_report
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/coverage"
  # Relative filters are taken from the working directory: src/ of the sources.
  COMMAND "${HANDLE_GCOVR}" --root "${PROJECT_SOURCE_DIR}" --filter "src/"
          --gcov-executable "${HANDLE_GCOV}"
          # Branches for unwinding after an exception, which no test takes on
          # purpose, and branches on lines with no code of their own.
          --exclude-throw-branches --exclude-unreachable-branches
          --txt - --html-details "${HANDLE_COVERAGE_REPORT}" --print-summary
          "${PROJECT_BINARY_DIR}"
  COMMAND ${CMAKE_COMMAND} -E echo "HTML report: ${HANDLE_COVERAGE_REPORT}"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  VERBATIM)
