# Tries a release package as its user would, on a machine that has nothing
# from the build: its name must say static or shared, its checksum file must
# match it, its ELF and PE files must be stripped (handle_expect_stripped),
# then
#   nsis  in a Windows prefix of its own, the lines that docs/packages.md
#         shows, from batch files: the installer, run silently into a folder
#         whose path holds a space, and the installed UseHandle.exe, which
#         prints the line with CR LF, from another folder too; then the
#         uninstall, after which the folder must be gone at once
#   zip   unpacked in a prefix of its own, its UseHandle.exe prints the line;
#         a mingw-w64 CMake project, the package test's consumer, builds the
#         client against the unpacked tree with find_package(Handle), through
#         CMAKE_PREFIX_PATH and through Handle_DIR, and runs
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
# Its name tells static from shared, and a compiler other than g++ after it.
if(SHARED)
  set(linkage shared)
else()
  set(linkage static)
endif()
if(NOT name MATCHES "-${linkage}(-[a-z]+)?\\.(exe|zip|tar\\.gz)$")
  message(FATAL_ERROR "${name}: the name does not say that the package is ${linkage}")
endif()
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
  # What docs/packages.md tells a user to run, line for line, from batch
  # files, as cmd runs them: the installer, copied onto C:, run silently with
  # /D= last and unquoted, spaces and all; the installed program; then the
  # uninstall, which must have finished, and left no folder, when its last
  # line returns. Each line must succeed.
  file(COPY_FILE "${package}" "${drive}/${name}")
  set(folder "C:\\Program Files (x86)\\Handle")
  set(install_lines "${name} /S /D=${folder}" "\"${folder}\\bin\\UseHandle.exe\"")
  set(uninstall_lines "\"${folder}\\Uninstall.exe\" /S _?=${folder}" "del \"${folder}\\Uninstall.exe\""
                      "rmdir \"${folder}\"")
  # Writes the batch file C:\`script`.bat, which runs `lines` in C:\ and
  # stops at the first that fails.
  function(write_batch script)
    set(text "@echo off\r\ncd /d C:\\\r\n")
    foreach(line IN LISTS ARGN)
      string(APPEND text "${line}\r\nif errorlevel 1 exit /b 1\r\n")
    endforeach()
    file(WRITE "${drive}/${script}.bat" "${text}")
  endfunction()
  write_batch(install ${install_lines})
  # The uninstall, and at once, as a script that goes on would see it, the
  # folder must be gone.
  write_batch(uninstall ${uninstall_lines}
              "if exist \"${folder}\\\" (echo the uninstall left its folder behind 1>&2& exit /b 1)")

  # The installer's output is the installed program's line alone.
  execute_process(COMMAND sh "${check_run}" plain crlf ${wine} cmd /c "C:\\install.bat" WORKING_DIRECTORY "${drive}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing as docs/packages.md shows:\n${out}${err}")
  endif()
  message(STATUS "installed, and its program run, as docs/packages.md shows: ${out}")
  set(installed "${drive}/Program Files (x86)/Handle")
  expect_the_line("${folder}\\bin\\UseHandle.exe")
  handle_expect_stripped("${installed}")
  execute_process(COMMAND ${wine} cmd /c "C:\\uninstall.bat" WORKING_DIRECTORY "${drive}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR EXISTS "${installed}")
    set(left "")
    if(EXISTS "${installed}")
      handle_files_of("${installed}" left)
    endif()
    message(FATAL_ERROR "uninstalling as docs/packages.md shows (${status}):\n${out}${err}left: ${left}")
  endif()
  message(STATUS "the uninstall had removed ${folder} when it returned")
elseif(KIND STREQUAL "zip")
  handle_run(${CMAKE_COMMAND} -E chdir "${drive}" ${CMAKE_COMMAND} -E tar xf "${package}")
  string(REGEX REPLACE "\\.zip$" "" top "${name}")
  handle_expect_stripped("${drive}/${top}")
  expect_the_line("C:\\${top}\\bin\\UseHandle.exe")

  # The consumer, built against the unpacked tree with find_package(Handle),
  # as the package's page says: found through CMAKE_PREFIX_PATH, as any other
  # package, or through Handle_DIR. A static package brings no C++ runtime,
  # so its users link theirs statically, with the one flag that the page
  # names, LDFLAGS=-static; the program must then run on a clean machine,
  # beside the package's DLLs, if any, as its user ships it.
  handle_consumer_options(options)
  if(NOT SHARED)
    handle_add_link_flags(-static)
  endif()
  foreach(route "CMAKE_PREFIX_PATH=${drive}/${top}" "Handle_DIR=${drive}/${top}/lib/cmake/Handle")
    string(REGEX REPLACE "=.*" "" variable "${route}")
    set(consumer "${WORK_DIR}/consumer-${variable}")
    handle_build_project("${CMAKE_CURRENT_LIST_DIR}/../package/consumer" "${consumer}"
                         OPTIONS ${options} -DCMAKE_BUILD_TYPE=Release "-D${route}" -DHANDLE_VERSION=1.0
                                 "-DCLIENT_SOURCE=${SOURCE_DIR}/src/UseHandle.cpp")
    file(COPY_FILE "${consumer}/consumer.exe" "${drive}/${top}/bin/consumer-${variable}.exe")
    expect_the_line("C:\\${top}\\bin\\consumer-${variable}.exe")
  endforeach()
else()
  message(FATAL_ERROR "unknown KIND '${KIND}'")
endif()
