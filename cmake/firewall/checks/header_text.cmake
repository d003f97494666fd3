# header_text: the text that a client compiles, read through the
# preprocessor, does not reach into the record (check_header_text.cmake).
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

function(handle_firewall_register_header_text)
  handle_firewall_test(header_text LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DTARGET=${fw_header_text_target}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${fw_header_text_target}>" "-DHEADER=${arg_HEADER}"
            "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}" -P "${fw_scripts}/check_header_text.cmake")
endfunction()
handle_firewall_define_check(header_text)
