# Tries a release package as its user would, on a machine that has nothing
# from the build: its name must say static or shared, its checksum file must
# match it, its ELF and PE files must be stripped (handle_expect_stripped),
# what it unpacks or installs must be the whole install of the build in
# BUILD_DIR, file for file, the HandleFirewall package among it, then
#   nsis  in a Windows prefix of its own, the lines that docs/packages.md
#         shows, from batch files: the installer, run silently into a folder
#         whose path holds a space, and the installed UseHandle.exe, which
#         prints the line with CR LF, from another folder too; every
#         component of CPACK_COMPONENTS_ALL recorded as installed; then the
#         uninstall, after which the folder must be gone at once; then the
#         installer again, silently, with FirewallChecks alone selected, as
#         the installer keeps a former choice, which installs its files
#         alone
#   zip   unpacked in a prefix of its own, its UseHandle.exe prints the line;
#         a mingw-w64 CMake project, the package test's consumer, builds the
#         client against the unpacked tree with find_package(Handle), through
#         CMAKE_PREFIX_PATH and through Handle_DIR, and runs
#   tgz   unpacked into a fresh folder, all that the package test checks of
#         an installed tree (handle_use_package): its program without
#         LD_LIBRARY_PATH, and clients through CMake, pkg-config and Meson
# Its size is printed.
# usage: cmake -DKIND=nsis|zip|tgz -DPACKAGES=build/packages -DSOURCE_DIR=... -DWORK_DIR=... -DBUILD_DIR=...
#              [-DWINE_RUN=wine-run.sh] [-DREADELF=...] [-DOBJDUMP=...] ... (and what
#              handle_configure_options and, for tgz, handle_use_package read) -P check_release.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/copies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/doc_blocks.cmake")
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
# Its name tells static from shared, and a compiler other than g++ and a
# build type that is not optimised after it.
if(SHARED)
  set(linkage shared)
else()
  set(linkage static)
endif()
if(NOT name MATCHES "-${linkage}(-[a-z]+)*\\.(exe|zip|tar\\.gz)$")
  message(FATAL_ERROR "${name}: the name does not say that the package is ${linkage}")
endif()
handle_expect_checksum("${package}")

# The page's commands for this package, docs/packages.md, which names one
# package of the kind; for another build's, the same commands with its name.
set(page "${SOURCE_DIR}/docs/packages.md")
string(REGEX REPLACE "\\.(tar\\.gz|zip|exe)$" "" top "${name}")
# Sets `var` to the package that the block of the page run by `block` names:
# the first text in it that the regular expression `pattern` matches, which
# must carry this package's version.
function(page_package block pattern var)
  handle_doc_block_run_by("${page}" "${block}" commands)
  string(REGEX MATCH "${pattern}" shown "${commands}")
  if(NOT shown)
    message(FATAL_ERROR "${page}: the block run by ${block} names no package ${pattern}:\n${commands}")
  endif()
  string(REGEX MATCH "^Handle-[0-9]+\\.[0-9]+\\.[0-9]+-" version "${top}")
  if(NOT shown MATCHES "^${version}")
    message(FATAL_ERROR "${page}: the block run by ${block} names ${shown}, not a package of ${version}*")
  endif()
  set(${var} "${shown}" PARENT_SCOPE)
endfunction()

# Fails unless the tree `tree` holds exactly the files of the whole install
# of BUILD_DIR, and those in ARGN, the HandleFirewall package among them.
function(expect_whole_install tree)
  set(whole "${WORK_DIR}/whole-install")
  file(REMOVE_RECURSE "${whole}")
  handle_run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${whole}")
  handle_files_of("${whole}" expected)
  list(APPEND expected ${ARGN})
  list(SORT expected)
  handle_files_of("${tree}" files)
  handle_firewall_package_files(firewall)
  set(missing "${firewall}")
  list(REMOVE_ITEM missing ${files})
  if(missing)
    message(FATAL_ERROR "${tree} lacks files of the HandleFirewall package: ${missing}")
  endif()
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "${tree} holds\n  ${files}\nnot the whole install's\n  ${expected}")
  endif()
  list(LENGTH files count)
  message(STATUS "${tree} holds the whole install, ${count} files")
endfunction()

if(KIND STREQUAL "tgz")
  # As the page shows: the checksum checked, the archive unpacked, its
  # program run, in a folder that holds the download and its checksum file.
  set(download "${WORK_DIR}/download")
  file(MAKE_DIRECTORY "${download}")
  file(COPY "${package}" "${package}.sha256" DESTINATION "${download}")
  page_package(release.tgz "Handle-[0-9.]+-Linux-[A-Za-z0-9_]+-[a-z]+(-[a-z]+)?" shown)
  # A cross build's program runs through its emulator, as the user of that
  # machine would run it by itself.
  set(replace "${shown}" "${top}")
  if(EMULATOR)
    list(TRANSFORM EMULATOR PREPEND "'" OUTPUT_VARIABLE emulator)
    list(TRANSFORM emulator APPEND "'")
    list(JOIN emulator " " emulator)
    list(PREPEND replace "${shown}/bin/UseHandle" "${emulator} ${top}/bin/UseHandle")
  endif()
  handle_run_doc_block("${page}" "release.tgz" "${download}" REPLACE ${replace} ENV --unset=LD_LIBRARY_PATH)
  if(NOT out MATCHES "^${top}\\.tar\\.gz: OK\nDeleting smile\\.\\.\\.\n$")
    message(FATAL_ERROR "docs/packages.md's commands printed, not the checksum's OK and the line:\n${out}")
  endif()
  message(STATUS "docs/packages.md's commands, for ${name}:\n${out}")
  set(unpacked "${WORK_DIR}/unpacked")
  file(MAKE_DIRECTORY "${unpacked}")
  handle_run(${CMAKE_COMMAND} -E chdir "${unpacked}" ${CMAKE_COMMAND} -E tar xf "${package}")
  handle_expect_stripped("${unpacked}/${top}")
  expect_whole_install("${unpacked}/${top}")
  handle_use_package("${unpacked}/${top}")
  return()
endif()

# Windows: the installer and the zip, in a wine prefix of this test's own.
include("${CMAKE_CURRENT_LIST_DIR}/check_release_windows.cmake")
