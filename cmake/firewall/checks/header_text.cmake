# header_text: the text that a client compiles, read through the
# preprocessor, does not reach into the record (check_header_text.cmake).
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

function(handle_firewall_register_header_text)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$" AND NOT DEFINED fw_disabled_header_text)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.header_text reads the header through the "
                        "preprocessor of g++ or clang, not of ${CMAKE_CXX_COMPILER_ID}: switch it off with "
                        "DISABLE header_text \"why\"")
  endif()
  handle_firewall_test(header_text
    COMMAND ${CMAKE_COMMAND} "-DTEST=${fw_prefix}.header_text" "-DPREPROCESSED=${fw_work}/probes/header.ii"
            "-DHEADER=${arg_HEADER}" "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}"
            -P "${fw_scripts}/check_header_text.cmake")
  set_tests_properties(${fw_prefix}.header_text PROPERTIES FIXTURES_REQUIRED ${fw_probes_fixture})
endfunction()
handle_firewall_define_check(header_text)
