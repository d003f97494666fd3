# Builds a class that Handle's checks were not written around
# (firewall_consumer/: Account) as a user of Handle's package does, and
# runs the checks that its one call of handle_add_firewall_tests() adds,
# which must pass: once against the installed package, found by
# find_package(Handle 1.2 CONFIG), and once with Handle's sources taken in by
# add_subdirectory, static or shared as this build is.
# usage: run by handle_add_build_test
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(consumer "${CMAKE_CURRENT_LIST_DIR}/firewall_consumer")
set(prefix "${WORK_DIR}/installed")
handle_build_copy("${SOURCE_DIR}" "${WORK_DIR}/handle" PREFIX "${prefix}"
                  OPTIONS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "-DBUILD_SHARED_LIBS=${SHARED}")
set(sources "${WORK_DIR}/sources")
handle_copy_sources("${sources}")

handle_consumer_options(options)
foreach(way installed sources)
  if(way STREQUAL "installed")
    set(found "-DCMAKE_PREFIX_PATH=${prefix}")
  else()
    set(found "-DHANDLE_SOURCE=${sources}")
  endif()
  set(build "${WORK_DIR}/account-${way}")
  handle_build_project("${consumer}" "${build}"
                       OPTIONS ${options} -DCMAKE_BUILD_TYPE=Release "-DBUILD_SHARED_LIBS=${SHARED}" "${found}")
  handle_run(ctest --test-dir "${build}" --output-on-failure --no-tests=error -j 4)
  string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${out}")
  message(STATUS "Account's firewall checks, with Handle from the ${way}: ${summary}")
endforeach()
