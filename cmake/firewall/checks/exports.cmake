# exports: a shared library exports exactly what the header marks
# (check_exports.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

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
  # The functions judged are those that the class's units define: the
  # unit's, or every unit's where a private header holds the record; and
  # what the headers of every class of TARGET that a call checks mark may
  # be exported.
  set_property(TARGET ${arg_TARGET} APPEND PROPERTY HANDLE_FIREWALL_HEADERS "${arg_HEADER}")
  set(judged "")
  if(fw_source_kind STREQUAL "unit")
    get_filename_component(judged "${arg_SOURCE}" NAME)
  endif()
  handle_firewall_test(exports
    COMMAND ${CMAKE_COMMAND} "-DFORMAT=${table}" "-DNM=${CMAKE_NM}" "-DCXXFILT=${fw_tool_cxxfilt}"
            "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>" "-DOBJECTS=$<TARGET_OBJECTS:${arg_TARGET}>" "-DUNIT=${judged}"
            "-DHEADER=${arg_HEADER}" "-DHEADERS=$<TARGET_PROPERTY:${arg_TARGET},HANDLE_FIREWALL_HEADERS>"
            "-DMACRO=${arg_EXPORT_MACRO}" "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}" "-DWORK_DIR=${fw_work}/exports"
            -P "${fw_scripts}/check_exports.cmake")
endfunction()
handle_firewall_define_check(exports)
