# rebuilds: what a change of the record compiles again, in a copy of the
# sources compiled with the build's own commands (check_rebuilds.cmake).
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

# Registers rebuilds: what a change of the record compiles again, in a copy
# of the sources, with TARGET's units and the checking program's compiled
# as this build compiles them, by the commands that its Ninja holds.
function(handle_firewall_register_rebuilds)
  # The units that may read the record: SOURCE where it is a unit, every
  # unit where it is a header.
  set(units "")
  if(fw_source_kind STREQUAL "unit")
    set(units "${arg_SOURCE}")
  endif()
  handle_firewall_test(rebuilds
    COMMAND ${CMAKE_COMMAND} "-DTEST=${fw_prefix}.rebuilds" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
            "-DNINJA=${CMAKE_MAKE_PROGRAM}" "-DNINJA_FILE=${fw_ninja_file}" "-DLIBRARY=$<TARGET_FILE:${arg_TARGET}>"
            "-DUNITS=${units}" "-DCLIENTS=$<TARGET_OBJECTS:${fw_id}_client>" "-DROOT=${CMAKE_SOURCE_DIR}"
            "-DBINARY_ROOT=${CMAKE_BINARY_DIR}" "-DHEADER=${arg_HEADER}" "-DSOURCE=${arg_SOURCE}"
            "-DRECORD=${arg_RECORD}" "-DWORK_DIR=${fw_work}/rebuilds" -P "${fw_scripts}/check_rebuilds.cmake")
endfunction()
handle_firewall_define_check(rebuilds)
