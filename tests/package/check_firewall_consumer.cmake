# Builds classes that Handle's checks were not written around
# (firewall_consumer/: a folder a form, and the faults that the checks must
# catch) as a user of Handle's package does, and runs the checks that their
# calls of handle_add_firewall_tests() add: every check of a correct class
# must pass, and every check that faults/ expects to fail must fail, with the
# reason that it gives in its output. Against an install of the
# FirewallChecks component alone, found by find_package(HandleFirewall 1.5
# CONFIG), which holds nothing of Handle's library and is not built; and
# Account alone with Handle's sources taken in by add_subdirectory, which
# changes only where the checks' files are found. Static or shared as this
# build is.
# usage: run by handle_add_build_test
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/junit.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(consumer "${CMAKE_CURRENT_LIST_DIR}/firewall_consumer")
set(prefix "${WORK_DIR}/installed")
handle_install_firewall_checks("${prefix}")
set(sources "${WORK_DIR}/sources")
handle_copy_sources("${sources}")

handle_consumer_options(options)
foreach(way installed sources)
  if(way STREQUAL "installed")
    set(found "-DCMAKE_PREFIX_PATH=${prefix}")
  else()
    set(found "-DHANDLE_SOURCE=${sources}" -DFORMS=account)
  endif()
  set(build "${WORK_DIR}/consumer-${way}")
  handle_build_project("${consumer}" "${build}"
                       OPTIONS ${options} -DCMAKE_BUILD_TYPE=Release "-DBUILD_SHARED_LIBS=${SHARED}" ${found})
  # The report keeps the whole output of a test that passed, a fault's
  # check that failed as it must among them.
  handle_run(ctest --test-dir "${build}" --output-on-failure --no-tests=error -j 4
             --output-junit "${build}/checks.xml" --test-output-size-passed 1000000)
  string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
  message(STATUS "the firewall checks of the consumer's classes, with Handle from the ${way}: ${summary}")

  # Each fault's check failed, as ctest's pass of it says; and for the reason
  # that faults/ gives.
  if(NOT EXISTS "${build}/faults.txt")
    continue()
  endif()
  file(READ "${build}/checks.xml" xml)
  file(STRINGS "${build}/faults.txt" faults)
  if(NOT faults)
    message(FATAL_ERROR "faults/ expects no check to fail")
  endif()
  set(failures "")
  foreach(fault IN LISTS faults)
    string(REGEX REPLACE "\t.*$" "" name "${fault}")
    string(REGEX REPLACE "^[^\t]*\t" "" reason "${fault}")
    handle_junit_output("${xml}" "${name}" output)
    if(NOT output_FOUND)
      string(APPEND failures "\n  ${name}: not in ctest's report")
      continue()
    endif()
    if(NOT output MATCHES "${reason}")
      string(APPEND failures "\n  ${name} failed, but its output does not say '${reason}':\n${output}")
    else()
      message(STATUS "${name} fails, as it must: ${CMAKE_MATCH_0}")
    endif()
  endforeach()
  if(failures)
    message(FATAL_ERROR "with Handle from the ${way}, a fault's check failed for another reason:${failures}")
  endif()
endforeach()
