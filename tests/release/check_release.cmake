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
# Sets `key_var` to the registry key under which the installer keeps its
# components' choices, `var` to those that it records as installed.
function(installer_components key_var var)
  handle_run(${wine} reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s)
  string(REPLACE "\r" "" out "${out}")
  string(REGEX MATCHALL "\n(HKEY_LOCAL_MACHINE\\\\[^\n]*\\\\Components)\\\\([A-Za-z0-9_]+)\n +Installed +REG_DWORD +0x1\n"
         records "${out}")
  set(key "")
  set(components "")
  foreach(record IN LISTS records)
    string(REGEX MATCH "\n(HKEY_LOCAL_MACHINE\\\\[^\n]*\\\\Components)\\\\([A-Za-z0-9_]+)\n" matched "${record}")
    set(key "${CMAKE_MATCH_1}")
    list(APPEND components "${CMAKE_MATCH_2}")
  endforeach()
  if(NOT key)
    message(FATAL_ERROR "the registry records no component of the installer as installed:\n${out}")
  endif()
  string(REPLACE "HKEY_LOCAL_MACHINE\\" "HKLM\\" key "${key}")
  set(${key_var} "${key}" PARENT_SCOPE)
  set(${var} "${components}" PARENT_SCOPE)
endfunction()
# Makes the prefix.
handle_run(${wine} cmd /c exit)
if(EXISTS "${prefix}/dosdevices/z:")
  message(FATAL_ERROR "the prefix still maps the host's file system as Z:")
endif()

if(KIND STREQUAL "nsis")
  # What docs/packages.md tells a user to run, its lines as they are, from
  # batch files, as cmd runs them, each line having to succeed: in the folder
  # that holds the installer, the installer, run silently with /D= last and
  # unquoted, spaces and all, and the installed program; then the uninstall,
  # which must have finished, and left no folder, when its last line returns.
  set(download "${drive}/download")
  file(MAKE_DIRECTORY "${download}")
  file(COPY_FILE "${package}" "${download}/${name}")
  page_package("release.nsis (install)" "Handle-[0-9.]+-win32-[a-z]+(-[a-z]+)?" shown)
  handle_doc_block_run_by("${page}" "release.nsis (install)" commands)
  if(NOT commands MATCHES "/D=([^\n]*)\n")
    message(FATAL_ERROR "${page}: the installer's line names no folder, /D=:\n${commands}")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  set(windows LAUNCHER ${wine} WINDOWS_DIR "C:\\download" REPLACE "${shown}" "${top}")
  # The installer's output is the installed program's line alone (whose CR,
  # which execute_process drops, expect_the_line checks).
  handle_run_doc_block("${page}" "release.nsis (install)" "${download}" ${windows})
  if(NOT out STREQUAL "Deleting smile...\n")
    message(FATAL_ERROR "installing as docs/packages.md shows printed, not the program's line alone:\n${out}")
  endif()
  message(STATUS "installed into ${folder}, and its program run, as docs/packages.md shows: ${out}")
  string(REGEX REPLACE "^C:\\\\" "${drive}/" installed "${folder}")
  string(REPLACE "\\" "/" installed "${installed}")
  expect_the_line("${folder}\\bin\\UseHandle.exe")
  handle_expect_stripped("${installed}")
  expect_whole_install("${installed}" Uninstall.exe)
  # The installer keeps each component's choice in the registry, under the
  # uninstall key of its installation: each, installed.
  installer_components(key installed_components)
  file(READ "${BUILD_DIR}/CPackConfig.cmake" config)
  string(REGEX MATCH "\nset\\(CPACK_COMPONENTS_ALL \"([^\"]*)\"\\)" components "${config}")
  set(components "${CMAKE_MATCH_1}")
  list(SORT components)
  list(SORT installed_components)
  if(NOT components OR NOT installed_components STREQUAL components)
    message(FATAL_ERROR "the installer recorded the components '${installed_components}' (${key}) as installed, "
                        "not '${components}'")
  endif()
  message(STATUS "the installer installed its components ${installed_components}, each recorded under ${key}")
  # At once, as a script that goes on would see it, the folder must be gone.
  handle_run_doc_block("${page}" "release.nsis (uninstall)" "${download}" ${windows}
                       AFTER "if exist \"${folder}\\\" (echo the uninstall left its folder behind 1>&2& exit /b 1)")
  if(EXISTS "${installed}")
    handle_files_of("${installed}" left)
    message(FATAL_ERROR "uninstalling as docs/packages.md shows left ${installed}: ${left}")
  endif()
  message(STATUS "the uninstall had removed ${folder} when it returned")

  # FirewallChecks alone: the installer starts from the choice that the
  # registry keeps, as a silent install does too.
  foreach(component IN LISTS components)
    set(selected 0)
    if(component STREQUAL "FirewallChecks")
      set(selected 1)
    endif()
    handle_run(${wine} reg add "${key}\\${component}" /v Installed /t REG_DWORD /d ${selected} /f)
  endforeach()
  handle_run(${wine} "C:\\download\\${name}" /S "/D=C:\\FirewallChecks")
  installer_components(key installed_components)
  handle_files_of("${drive}/FirewallChecks" files)
  handle_firewall_package_files(expected)
  list(APPEND expected share/doc/Handle/LICENSE Uninstall.exe)
  list(SORT expected)
  if(NOT installed_components STREQUAL "FirewallChecks" OR NOT files STREQUAL expected)
    message(FATAL_ERROR "the installer, with FirewallChecks alone selected, installed the components "
                        "'${installed_components}' and\n  ${files}\nnot\n  ${expected}")
  endif()
  message(STATUS "with FirewallChecks alone selected, the installer installs the HandleFirewall package alone")
elseif(KIND STREQUAL "zip")
  handle_run(${CMAKE_COMMAND} -E chdir "${drive}" ${CMAKE_COMMAND} -E tar xf "${package}")
  string(REGEX REPLACE "\\.zip$" "" top "${name}")
  handle_expect_stripped("${drive}/${top}")
  expect_whole_install("${drive}/${top}")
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
