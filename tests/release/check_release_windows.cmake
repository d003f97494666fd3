# The Windows part of check_release.cmake, included by it in its scope, with
# the package (`package`, `name`, `top`) and the page's commands (`page`,
# page_package()) read: the NSIS installer (KIND nsis) and the zip (KIND
# zip), tried in a wine prefix of the test's own, as that script's header
# says.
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
