# exports: a shared library exports exactly what its public headers mark
# (check_exports.cmake, run by exports_inputs.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

# Sets `var` to the public headers of TARGET that configuring knows of now:
# its PUBLIC_HEADER property and its header sets, absolute.
function(handle_firewall_public_headers var)
  get_target_property(dir ${arg_TARGET} SOURCE_DIR)
  set(files "")
  get_target_property(public ${arg_TARGET} PUBLIC_HEADER)
  if(public)
    list(APPEND files ${public})
  endif()
  foreach(kind HEADER_SETS INTERFACE_HEADER_SETS)
    get_target_property(sets ${arg_TARGET} ${kind})
    foreach(set IN LISTS sets)
      get_target_property(set_files ${arg_TARGET} HEADER_SET_${set})
      if(set_files)
        list(APPEND files ${set_files})
      endif()
    endforeach()
  endforeach()
  set(headers "")
  foreach(file IN LISTS files)
    if(NOT file MATCHES "\\$<")
      get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${dir}")
      list(APPEND headers "${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(${var} "${headers}" PARENT_SCOPE)
endfunction()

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
  handle_firewall_public_headers(public)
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
