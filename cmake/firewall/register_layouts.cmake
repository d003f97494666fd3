# The layouts of the record, and the tests that run the checking program
# with each, for handle_add_firewall_tests(); included by register.cmake,
# whose notes on the state that they read hold here too.
include_guard(GLOBAL)

# Gives the library `to` what the library `from` is built with: its sources'
# settings, what it links, what it gives its users, and its name and version,
# so that `to` can stand in for `from`, at link time or at load time.
function(handle_firewall_copy_settings from to)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES LINK_LIBRARIES
                   LINK_OPTIONS INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES INTERFACE_LINK_LIBRARIES
                   INTERFACE_LINK_OPTIONS CXX_STANDARD CXX_STANDARD_REQUIRED CXX_EXTENSIONS
                   POSITION_INDEPENDENT_CODE CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN OUTPUT_NAME VERSION
                   SOVERSION PREFIX SUFFIX DEFINE_SYMBOL INTERPROCEDURAL_OPTIMIZATION)
    get_target_property(value ${from} ${property})
    if(NOT value STREQUAL "value-NOTFOUND")
      set_property(TARGET ${to} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property OUTPUT_NAME DEFINE_SYMBOL)
    get_target_property(value ${from} ${property})
    if(NOT value)
      set(default_OUTPUT_NAME ${from})
      set(default_DEFINE_SYMBOL ${from}_EXPORTS)
      set_property(TARGET ${to} PROPERTY ${property} "${default_${property}}")
    endif()
  endforeach()
endfunction()

# Adds the library FW_ID_layout_LAYOUT, which the build leaves out: `target`
# built from the unit `source` with the fields of `record` laid out as LAYOUT
# (record_layout.cmake), in a folder of its own, under the same name as
# `target`; and for a static one, the checking program linked with it.
function(handle_firewall_layout target source record layout type)
  set(dir "${fw_work}/layout-${layout}")
  get_filename_component(name "${source}" NAME)
  get_filename_component(source_dir "${source}" DIRECTORY)
  add_custom_command(
    OUTPUT "${dir}/${name}"
    COMMAND ${CMAKE_COMMAND} "-DSOURCE=${source}" "-DRECORD=${record}" "-DLAYOUT=${layout}" "-DOUT=${dir}/${name}"
            -P "${fw_dir}/make_layout.cmake"
    DEPENDS "${source}" "${fw_dir}/make_layout.cmake" "${fw_dir}/record_layout.cmake" "${fw_dir}/record.cmake"
            "${fw_dir}/record_members.cmake" "${fw_dir}/cpp_text.cmake"
    COMMENT "Making ${name} with the ${layout} layout of ${record}"
    VERBATIM)
  set(library ${fw_id}_layout_${layout})
  add_library(${library} ${type} EXCLUDE_FROM_ALL "${dir}/${name}")
  handle_firewall_copy_settings(${target} ${library})
  # The unit's own includes in quotes, which the copy finds beside the real one.
  if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
    target_compile_options(${library} PRIVATE "-iquote${source_dir}")
  else()
    target_include_directories(${library} BEFORE PRIVATE "${source_dir}")
  endif()
  set_target_properties(${library} PROPERTIES ARCHIVE_OUTPUT_DIRECTORY "${dir}" LIBRARY_OUTPUT_DIRECTORY "${dir}"
                                              RUNTIME_OUTPUT_DIRECTORY "${dir}")
  handle_firewall_quiet_analysis(${library})
  if(type STREQUAL "STATIC")
    add_executable(${library}_program EXCLUDE_FROM_ALL)
    target_link_libraries(${library}_program PRIVATE ${fw_id}_client ${library})
    set_target_properties(${library}_program PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${dir}")
    handle_firewall_quiet_analysis(${library}_program)
  endif()
endfunction()

# Registers the check FW_PREFIX.`name` (of the check `layouts`, or
# `checking_program` where `layout` is empty): the checking program, with
# the real unit or with the unit of LAYOUT, linked (static) or loaded at run
# time in place of the real library (shared), must exit 0 (check_layout.cmake).
function(handle_firewall_layout_test name layout type)
  set(check layouts)
  set(build "")
  set(program $<TARGET_FILE:${fw_id}_checking_program>)
  set(library $<TARGET_FILE:${arg_TARGET}>)
  if(NOT layout)
    set(check checking_program)
  elseif(type STREQUAL "STATIC")
    set(build ${fw_id}_layout_${layout}_program)
    set(program $<TARGET_FILE:${build}>)
  else()
    set(build ${fw_id}_layout_${layout})
    set(library $<TARGET_FILE:${build}>)
  endif()
  set(loaded "")
  set(format ELF)
  if(WIN32)
    set(format PE)
  endif()
  if(type STREQUAL "SHARED")
    if(WIN32)
      set(loaded $<TARGET_FILE_NAME:${arg_TARGET}>)
    else()
      set(loaded $<TARGET_SONAME_FILE_NAME:${arg_TARGET}>)
    endif()
  endif()
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR "$<SEMICOLON>" emulator)
  handle_firewall_test(${check} NAME ${name} LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DBUILD=${build}"
            "-DPROGRAM=${program}" "-DLIBRARY=${library}" "-DLOADED=${loaded}" "-DEMULATOR=${emulator}"
            "-DFORMAT=${format}" "-DWORK_DIR=${fw_work}/run-${name}"
            -P "${fw_dir}/check_layout.cmake")
endfunction()

# Registers the check FW_PREFIX.abi_baseline: libabigail's reading of the
# shared library `target`, and of the layouts' builds of it, through the
# headers that its header reaches, must be the one in `baseline`
# (check_abi.cmake); without `baseline`, it fails and says how to make it.
function(handle_firewall_abi_test target baseline header_text_target)
  if(NOT CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT DEFINED fw_disabled_abi_baseline)
    message(FATAL_ERROR "handle_add_firewall_tests: ${fw_prefix}.abi_baseline: libabigail reads ELF files "
                        "only, and this build makes none: switch it off with DISABLE abi_baseline \"why\"")
  endif()
  handle_firewall_tool(abi_baseline abidw "abidw (Debian: abigail-tools)" NAMES abidw)
  handle_firewall_tool(abi_baseline abidiff "abidiff (Debian: abigail-tools)" NAMES abidiff)
  set(libraries $<TARGET_FILE:${target}>)
  set(builds ${header_text_target})
  foreach(layout leading-fields reordered)
    list(APPEND libraries $<TARGET_FILE:${fw_id}_layout_${layout}>)
    list(APPEND builds ${fw_id}_layout_${layout})
  endforeach()
  list(JOIN libraries "$<SEMICOLON>" libraries)
  list(JOIN builds "$<SEMICOLON>" builds)
  handle_firewall_test(abi_baseline LOCK
    COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>" "-DBUILDS=${builds}"
            "-DMODE=check" "-DBASELINE=${baseline}" "-DLIBRARIES=${libraries}"
            "-DPREPROCESSED=$<TARGET_OBJECTS:${header_text_target}>" "-DABIDW=${fw_tool_abidw}"
            "-DABIDIFF=${fw_tool_abidiff}" "-DWORK_DIR=${fw_work}/abi" -P "${fw_dir}/check_abi.cmake")
endfunction()
