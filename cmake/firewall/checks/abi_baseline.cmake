# abi_baseline: a shared library's binary interface is its baseline's
# (check_abi.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

# Registers the check FW_PREFIX.abi_baseline: libabigail's reading of the
# shared library TARGET, and of its builds with the `layouts` that are made,
# through the headers that its header reaches, must be the one in `baseline`
# (check_abi.cmake); without `baseline`, it fails and says how to make it.
function(handle_firewall_abi_test baseline header_text_target layouts)
  if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT DEFINED fw_disabled_abi_baseline)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.abi_baseline: libabigail reads ELF files "
                        "only, and this build makes none: switch it off with DISABLE abi_baseline \"why\"")
  endif()
  handle_firewall_tool(abi_baseline abidw "abidw (Debian: abigail-tools)" NAMES abidw)
  handle_firewall_tool(abi_baseline abidiff "abidiff (Debian: abigail-tools)" NAMES abidiff)
  set(libraries $<TARGET_FILE:${arg_TARGET}>)
  set(builds ${header_text_target})
  foreach(layout IN LISTS layouts)
    list(APPEND libraries $<TARGET_FILE:${fw_id}_layout_${layout}>)
    list(APPEND builds ${fw_id}_layout_${layout})
  endforeach()
  list(JOIN libraries "$<SEMICOLON>" libraries)
  list(JOIN builds "$<SEMICOLON>" builds)
  handle_firewall_test(abi_baseline LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DBUILDS=${builds}"
            "-DMODE=check" "-DBASELINE=${baseline}" "-DLIBRARIES=${libraries}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${header_text_target}>" "-DABIDW=${fw_tool_abidw}"
            "-DABIDIFF=${fw_tool_abidiff}" "-DWORK_DIR=${fw_work}/abi" -P "${fw_scripts}/check_abi.cmake")
endfunction()

function(handle_firewall_register_abi_baseline)
  if(fw_library_type STREQUAL "SHARED" AND (arg_BASELINE OR DEFINED fw_disabled_abi_baseline))
    handle_firewall_abi_test("${arg_BASELINE}" "${fw_header_text_target}" "${fw_layouts}")
  endif()
endfunction()
handle_firewall_define_check(abi_baseline)
