# abi_baseline: a shared library's binary interface is its baseline's
# (check_abi.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/layouts.cmake")

# Registers the check FW_PREFIX.abi_baseline: libabigail's reading of the
# shared library TARGET, and of its stand-ins with each of `layouts`,
# through the headers that its header reaches (as FW_PREFIX.probes read
# it), must be the one in `baseline` (check_abi.cmake); without `baseline`,
# it fails and says how to make it.
function(handle_firewall_abi_test baseline layouts)
  if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT DEFINED fw_disabled_abi_baseline)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.abi_baseline: libabigail reads ELF files "
                        "only, and this build makes none: switch it off with DISABLE abi_baseline \"why\"")
  endif()
  handle_firewall_tool(abi_baseline abidw "abidw (Debian: abigail-tools)" NAMES abidw)
  handle_firewall_tool(abi_baseline abidiff "abidiff (Debian: abigail-tools)" NAMES abidiff)
  handle_firewall_standin_arguments(standin)
  handle_firewall_record_arguments(record)
  list(JOIN layouts "$<SEMICOLON>" layouts)
  handle_firewall_test(abi_baseline
    COMMAND ${CMAKE_COMMAND} -DMODE=check "-DBASELINE=${baseline}" "-DLIBRARIES=$<TARGET_FILE:${arg_TARGET}>"
            "-DLAYOUTS=${layouts}" ${standin} ${record} "-DPREPROCESSED=${fw_work}/probes/header.ii"
            "-DABIDW=${fw_tool_abidw}" "-DABIDIFF=${fw_tool_abidiff}" "-DWORK_DIR=${fw_work}/abi"
            -P "${fw_scripts}/check_abi.cmake")
  if(TEST ${fw_prefix}.probes)
    set_tests_properties(${fw_prefix}.abi_baseline PROPERTIES FIXTURES_REQUIRED ${fw_probes_fixture})
  endif()
endfunction()

function(handle_firewall_register_abi_baseline)
  if(fw_library_type STREQUAL "SHARED" AND (arg_BASELINE OR DEFINED fw_disabled_abi_baseline))
    handle_firewall_abi_test("${arg_BASELINE}" "${fw_layouts}")
  endif()
endfunction()
handle_firewall_define_check(abi_baseline)
