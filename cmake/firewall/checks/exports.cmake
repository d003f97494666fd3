# exports: a shared library exports exactly what its public headers mark
# (check_exports.cmake, run by exports_inputs.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../library/headers.cmake")

function(handle_firewall_register_exports)
  if(NOT fw_library_type STREQUAL "SHARED")
    message(STATUS "${fw_prefix}: exports and the ABI baseline are a shared library's; ${arg_TARGET} is static")
    return()
  endif()
  handle_firewall_tool(exports cxxfilt "c++filt (Debian: binutils)" NAMES c++filt)
  if(WIN32)
    set(table pe "${CMAKE_OBJDUMP}")
  else()
    set(table elf "${CMAKE_NM}")
  endif()
  # The marks as a client reads them, in the header of each call on TARGET
  # and in its public headers: what any of them marks may be exported.
  set_property(TARGET ${arg_TARGET} APPEND PROPERTY HANDLE_FIREWALL_HEADERS "${arg_HEADER}")
  handle_firewall_library_headers(${arg_TARGET} "" public)
  list(JOIN public "$<SEMICOLON>" public)
  list(JOIN table "$<SEMICOLON>" table)
  handle_firewall_test(exports
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DNINJA=${CMAKE_MAKE_PROGRAM}"
            "-DNINJA_FILE=${fw_ninja_file}" "-DOBJECT=$<TARGET_OBJECTS:${fw_id}_client_unit>"
            "-DHEADERS=$<TARGET_PROPERTY:${arg_TARGET},HANDLE_FIREWALL_HEADERS>$<SEMICOLON>${public}"
            "-DFORMAT=${table}" "-DNM=${CMAKE_NM}" "-DCXXFILT=${fw_tool_cxxfilt}" "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>"
            "-DHEADER=${arg_HEADER}" "-DMACRO=${arg_EXPORT_MACRO}" "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}"
            "-DWORK_DIR=${fw_work}/exports" -P "${fw_scripts}/exports_inputs.cmake")
endfunction()
handle_firewall_define_check(exports)
