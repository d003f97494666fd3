# The tests of the call on a whole library that judge every class at once
# (register.cmake): each runs a script of the checks on the classes' file,
# FW_WORK/classes.cmake, and writes each class's verdicts, which the
# classes' tests read. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../checks/probes.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../checks/layouts.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../checks/exports.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../checks/abi_baseline.cmake")

# Registers the test FW_PREFIX.`name`, the fixture `fixture`, which runs the
# checks' script `script` with the classes' file and the arguments in ARGN.
function(_handle_firewall_library_fixture name fixture script)
  add_test(NAME ${fw_prefix}.${name}
           COMMAND ${CMAKE_COMMAND} "-DCLASSES=${fw_work}/classes.cmake" ${ARGN} -P "${fw_scripts}/${script}")
  set_tests_properties(${fw_prefix}.${name} PROPERTIES LABELS firewall ENVIRONMENT LC_ALL=C FIXTURES_SETUP ${fixture})
endfunction()

# Registers FW_PREFIX.abi_baseline, a test of the whole library: libabigail's
# reading of the shared library TARGET, and of its stand-ins with `records`
# (defined in `sources`) laid out as each layout at once, through the public
# headers as configuring read them, must be BASELINE's (check_abi.cmake).
function(_handle_firewall_library_abi records sources)
  set(headers "${fw_work}/discover/headers.ii")
  if(NOT EXISTS "${headers}")
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.abi_baseline reads the interface that the public "
                        "headers declare, as the preprocessor reads them, and they did not go through it here "
                        "(${fw_work}/classes.txt): leave BASELINE out, or DISABLE abi_baseline \"why\"")
  endif()
  handle_firewall_tool(abi_baseline abidw "abidw (Debian: abigail-tools)" NAMES abidw)
  handle_firewall_tool(abi_baseline abidiff "abidiff (Debian: abigail-tools)" NAMES abidiff)
  handle_firewall_standin_arguments(standin)
  handle_record_layouts(layouts)
  foreach(list records sources layouts)
    list(JOIN ${list} "$<SEMICOLON>" ${list})
  endforeach()
  handle_firewall_test(abi_baseline
    COMMAND ${CMAKE_COMMAND} -DMODE=check "-DBASELINE=${arg_BASELINE}" "-DLIBRARIES=$<TARGET_FILE:${arg_TARGET}>"
            "-DLAYOUTS=${layouts}" ${standin} "-DRECORDS=${records}" "-DSOURCES=${sources}"
            "-DPREPROCESSED=${headers}" "-DABIDW=${fw_tool_abidw}" "-DABIDIFF=${fw_tool_abidiff}"
            "-DWORK_DIR=${fw_work}/abi" -P "${fw_scripts}/check_abi.cmake")
endfunction()

# Registers the fixtures that the checks of `needs` (those that some class
# has on) need, the library's abi_baseline, with BASELINE, of the records
# `records` in `sources`, and the summary, which follows every class's
# tests.
function(handle_firewall_register_library_fixtures needs records sources)
  set(claims_needed FALSE)
  foreach(check IN ITEMS header_alone record_size_hidden record_fields_hidden one_pointer no_incomplete_delete
                         copies header_text)
    if(check IN_LIST needs)
      set(claims_needed TRUE)
    endif()
  endforeach()
  if(claims_needed)
    handle_firewall_probe_arguments("no_incomplete_delete" probe_arguments)
    find_program(HANDLE_FIREWALL_cxxfilt NAMES c++filt)
    _handle_firewall_library_fixture(probes ${fw_id}_probes run_library_probes.cmake ${probe_arguments}
                                     "-DNM=${CMAKE_NM}" "-DCXXFILT=${HANDLE_FIREWALL_cxxfilt}")
  endif()
  # The stand-ins of the library, every record laid out otherwise at once,
  # and the programs of CLIENT_TESTS: tests of the project's, or its
  # executables.
  handle_firewall_standin_arguments(standin)
  set(programs "")
  set(tests "")
  foreach(client IN LISTS arg_CLIENT_TESTS)
    if(TARGET ${client})
      list(APPEND programs "$<TARGET_FILE:${client}>")
    else()
      list(APPEND tests "${client}")
    endif()
  endforeach()
  list(JOIN programs "$<SEMICOLON>" programs)
  list(JOIN tests "$<SEMICOLON>" tests)
  if("layouts" IN_LIST needs)
    handle_record_layouts(layouts)
    # What each program needs of the library, read with the toolchain's own
    # tools, which read its objects and programs.
    find_program(HANDLE_FIREWALL_cxxfilt NAMES c++filt)
    foreach(layout IN LISTS layouts)
      _handle_firewall_library_fixture(layout.${layout} ${fw_id}_layout_${layout} run_library_layouts.cmake
        ${standin} "-DLAYOUT=${layout}" "-DPROGRAMS=${programs}" "-DTESTS=${tests}" "-DCTEST=${CMAKE_CTEST_COMMAND}"
        "-DNM=${CMAKE_NM}" "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DCXXFILT=${HANDLE_FIREWALL_cxxfilt}"
        "-DWORK_DIR=${fw_work}/layout.${layout}")
    endforeach()
  endif()
  if("rebuilds" IN_LIST needs)
    _handle_firewall_library_fixture(rebuilds ${fw_id}_rebuilds run_library_rebuilds.cmake ${standin}
      "-DPROGRAMS=${programs}" "-DTESTS=${tests}" "-DCTEST=${CMAKE_CTEST_COMMAND}" "-DROOT=${CMAKE_SOURCE_DIR}"
      "-DBINARY_ROOT=${CMAKE_BINARY_DIR}" "-DWORK_DIR=${fw_work}/rebuilds")
  endif()
  if("exports" IN_LIST needs AND fw_library_type STREQUAL "SHARED")
    handle_firewall_tool(exports cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
    set(table elf "${CMAKE_NM}")
    if(WIN32)
      set(table pe "${CMAKE_OBJDUMP}")
    endif()
    list(JOIN table "$<SEMICOLON>" table)
    list(JOIN fw_public "$<SEMICOLON>" public)
    _handle_firewall_library_fixture(exports ${fw_id}_exports run_library_exports.cmake ${standin}
      "-DOBJECT=$<TARGET_OBJECTS:${fw_id}_client_unit>" "-DHEADERS=${public}" "-DFORMAT=${table}" "-DNM=${CMAKE_NM}"
      "-DCXXFILT=${fw_tool_cxxfilt}" "-DSCRIPTS=${fw_scripts}" "-DWORK_DIR=${fw_work}/exports")
  endif()
  if(fw_library_type STREQUAL "SHARED" AND (arg_BASELINE OR DEFINED fw_disabled_abi_baseline))
    if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT DEFINED fw_disabled_abi_baseline)
      message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.abi_baseline: libabigail reads ELF files "
                          "only, and this build makes none: switch it off with DISABLE abi_baseline \"why\"")
    endif()
    _handle_firewall_library_abi("${records}" "${sources}")
  elseif(arg_BASELINE)
    message(STATUS "${fw_prefix}.abi_baseline: not added: ${arg_TARGET} is a static library, with no binary "
                   "interface of its own")
  endif()
  # How many classes passed every check, after every class's tests.
  add_test(NAME ${fw_prefix}.summary
           COMMAND ${CMAKE_COMMAND} "-DCLASSES=${fw_work}/classes.cmake" "-DREPORT=${fw_work}/classes.txt"
                   -P "${fw_scripts}/check_library_summary.cmake")
  set(all "")
  foreach(fixture probes layout_leading-fields layout_reordered rebuilds exports)
    list(APPEND all ${fw_id}_${fixture})
  endforeach()
  set_tests_properties(${fw_prefix}.summary PROPERTIES LABELS firewall FIXTURES_REQUIRED "${all}")
endfunction()
