# exports: a shared library exports exactly what its public headers mark
# (check_exports.cmake, run by exports_inputs.cmake). include() it.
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
  # The marks as a client reads them: the header through the preprocessor,
  # then the export macro alone, whose expansion follows the word
  # handle_firewall_export_mark. What the headers of every call on TARGET
  # mark may be exported.
  handle_firewall_preprocessed("${arg_HEADER}" marks CHECK exports
                               TEXT "handle_firewall_export_mark ${arg_EXPORT_MACRO}\n")
  set_property(TARGET ${arg_TARGET} APPEND PROPERTY HANDLE_FIREWALL_EXPORT_MARKS ${marks})
  set_property(TARGET ${arg_TARGET} APPEND PROPERTY HANDLE_FIREWALL_EXPORT_TEXTS "$<TARGET_OBJECTS:${marks}>")
  set(all "$<TARGET_PROPERTY:${arg_TARGET},HANDLE_FIREWALL_EXPORT_MARKS>")
  set(texts "$<TARGET_GENEX_EVAL:${arg_TARGET},$<TARGET_PROPERTY:${arg_TARGET},HANDLE_FIREWALL_EXPORT_TEXTS>>")
  handle_firewall_test(exports LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DTARGETS=${all}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${marks}>;${texts}" "-DMARK_FILE=${fw_work}/exports/mark.txt"
            "-DFORMAT=${table}" "-DNM=${CMAKE_NM}" "-DCXXFILT=${fw_tool_cxxfilt}" "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>"
            "-DOBJECTS=$<TARGET_OBJECTS:${arg_TARGET}>" "-DHEADER=${arg_HEADER}" "-DMACRO=${arg_EXPORT_MACRO}"
            "-DCLASS=${arg_CLASS}" "-DRECORD=${arg_RECORD}" "-DWORK_DIR=${fw_work}/exports"
            -P "${fw_scripts}/exports_inputs.cmake")
endfunction()
handle_firewall_define_check(exports)
