# Tries a release package as its user would, on a machine that has nothing
# from the build: the package's checksum file must match it, its ELF and PE
# files must be stripped (handle_expect_stripped), then
#   nsis  the installer, run silently in a Windows prefix of its own into a
#         folder whose path holds a space; the installed UseHandle.exe, run
#         from another folder, prints the line with CR LF; the uninstaller,
#         run silently, leaves no folder behind
#   zip   unpacked in a prefix of its own, its UseHandle.exe prints the line;
#         a mingw-w64 CMake project, the package test's consumer, builds the
#         client against the unpacked tree with find_package(Handle), and runs
#   tgz   unpacked into a fresh folder, all that the package test checks of
#         an installed tree (handle_use_package): its program without
#         LD_LIBRARY_PATH, and clients through CMake, pkg-config and Meson
# Its size is printed.
# usage: cmake -DKIND=nsis|zip|tgz -DPACKAGES=build/packages -DSOURCE_DIR=... -DWORK_DIR=...
#              [-DWINE_RUN=wine-run.sh] [-DREADELF=...] [-DOBJDUMP=...] ... (and what
#              handle_configure_options and, for tgz, handle_use_package read) -P check_release.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/script_helpers.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../package/use_package.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/release_checks.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(check_run "${CMAKE_CURRENT_LIST_DIR}/../program/check_run.sh")

set(pattern_nsis "*.exe")
set(pattern_zip "*.zip")
set(pattern_tgz "*.tar.gz")
file(GLOB package LIST_DIRECTORIES false "${PACKAGES}/${pattern_${KIND}}")
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one ${pattern_${KIND}} in ${PACKAGES}, found: ${package}")
endif()
get_filename_component(name "${package}" NAME)
handle_expect_checksum("${package}")

if(KIND STREQUAL "tgz")
  set(unpacked "${WORK_DIR}/unpacked")
  file(MAKE_DIRECTORY "${unpacked}")
  handle_run(${CMAKE_COMMAND} -E chdir "${unpacked}" ${CMAKE_COMMAND} -E tar xf "${package}")
  string(REGEX REPLACE "\\.tar\\.gz$" "" top "${name}")
  handle_expect_stripped("${unpacked}/${top}")
  handle_use_package("${unpacked}/${top}")
  return()
endif()

# Windows: a prefix of this test's own, in which only drive C: exists.
set(prefix "${WORK_DIR}/wine")
set(wine sh "${WINE_RUN}" --clean "${prefix}")
set(drive "${prefix}/drive_c")
set(elsewhere "${drive}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")
# Runs the Windows program `program` (a path on C:) from C:\elsewhere and
# fails unless it prints exactly the line, with the CR LF of the Windows
# runtime, and exits 0.
function(expect_the_line program)
  execute_process(COMMAND sh "${check_run}" plain crlf ${wine} "${program}"
                  WORKING_DIRECTORY "${elsewhere}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program}, on a clean machine:\n${out}${err}")
  endif()
  message(STATUS "${program}: ${out}")
endfunction()
# Makes the prefix.
handle_run(${wine} cmd /c exit)
if(EXISTS "${prefix}/dosdevices/z:")
  message(FATAL_ERROR "the prefix still maps the host's file system as Z:")
endif()

if(KIND STREQUAL "nsis")
  # As a user types it in cmd: /D= comes last, unquoted, spaces and all.
  file(COPY_FILE "${package}" "${drive}/${name}")
  set(folder "C:\\Program Files\\Handle Test")
  handle_run(${wine} cmd /c "C:\\${name} /S /D=${folder}")
  set(installed "${drive}/Program Files/Handle Test")
  if(NOT EXISTS "${installed}/bin/UseHandle.exe")
    message(FATAL_ERROR "the installer put no bin/UseHandle.exe into ${folder}")
  endif()
  expect_the_line("${folder}\\bin\\UseHandle.exe")
  handle_expect_stripped("${installed}")
  handle_run(${wine} "${folder}\\Uninstall.exe" /S)
  if(EXISTS "${installed}")
    handle_files_of("${installed}" left)
    message(FATAL_ERROR "the uninstaller left ${folder} behind, with: ${left}")
  endif()
  message(STATUS "the uninstaller removed ${folder}")
elseif(KIND STREQUAL "zip")
  handle_run(${CMAKE_COMMAND} -E chdir "${drive}" ${CMAKE_COMMAND} -E tar xf "${package}")
  string(REGEX REPLACE "\\.zip$" "" top "${name}")
  handle_expect_stripped("${drive}/${top}")
  expect_the_line("C:\\${top}\\bin\\UseHandle.exe")

  # The consumer, built against the unpacked tree. A static package brings
  # no C++ runtime, so its users link theirs statically too.
  handle_consumer_options(options)
  if(NOT SHARED)
    handle_add_link_flags(-static)
  endif()
  set(consumer "${WORK_DIR}/consumer")
  handle_build_project("${CMAKE_CURRENT_LIST_DIR}/../package/consumer" "${consumer}"
                       OPTIONS ${options} -DCMAKE_BUILD_TYPE=Release "-DHandle_DIR=${drive}/${top}/lib/cmake/Handle"
                               -DHANDLE_VERSION=1.0 "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp")
  # Beside the package's DLLs, as its user ships a program.
  file(COPY_FILE "${consumer}/consumer.exe" "${drive}/${top}/bin/consumer.exe")
  expect_the_line("C:\\${top}\\bin\\consumer.exe")
else()
  message(FATAL_ERROR "unknown KIND '${KIND}'")
endif()
