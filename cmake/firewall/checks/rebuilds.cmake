# rebuilds: what a change of the record rebuilds, in a copy of the sources
# (check_rebuilds.cmake). include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/registry.cmake")

# Registers rebuilds: what a change of the record rebuilds, in a copy of the
# sources (check_rebuilds.cmake), with TARGET's units and the checking
# program's compiled as they are in this build: the settings of each, set
# on the target, on its folder or by what it links, evaluated here.
function(handle_firewall_register_rebuilds)
  set(given "")
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    set(given GIVEN "${CMAKE_MAKE_PROGRAM}")
  endif()
  handle_firewall_tool(rebuilds ninja "Ninja (Debian: ninja-build)" ${given} NAMES ninja ninja-build)
  set(settings "")
  foreach(who unit client)
    if(who STREQUAL "unit")
      set(target ${arg_TARGET})
    else()
      set(target ${fw_id}_client)
    endif()
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES CXX_STANDARD
                     CXX_EXTENSIONS)
      string(APPEND settings "set(${who}_${property} [==[$<TARGET_PROPERTY:${target},${property}>]==])\n")
    endforeach()
  endforeach()
  # What the export header takes to mean "building the library".
  if(fw_library_type STREQUAL "SHARED")
    get_target_property(define_symbol ${arg_TARGET} DEFINE_SYMBOL)
    if(NOT define_symbol)
      set(define_symbol ${arg_TARGET}_EXPORTS)
    endif()
    string(APPEND settings "list(APPEND unit_COMPILE_DEFINITIONS ${define_symbol})\n")
  endif()
  string(APPEND settings "set(cxx_flags [==[${CMAKE_CXX_FLAGS}]==])\n")
  # Written for each language that the project enables; the C++ one is read.
  file(GENERATE OUTPUT "${fw_work}/rebuilds-$<CONFIG>-$<COMPILE_LANGUAGE>.cmake" CONTENT "${settings}")
  # The units that may read the record: SOURCE where it is a unit, every
  # unit where it is a header.
  set(units "${arg_SOURCE}")
  if(fw_source_kind STREQUAL "header")
    set(units "${fw_units}")
  endif()
  list(JOIN units "$<SEMICOLON>" units)
  list(JOIN fw_clients "$<SEMICOLON>" client_list)
  # Ninja's record of what this build's objects include, where it keeps one,
  # read by a test of its own that builds in the tree, so that the check,
  # which builds elsewhere, runs beside the tests that build there.
  set(ninja_file "")
  if(CMAKE_GENERATOR STREQUAL "Ninja")
    set(ninja_file build.ninja)
  elseif(CMAKE_GENERATOR STREQUAL "Ninja Multi-Config")
    set(ninja_file "build-$<CONFIG>.ninja")
  endif()
  set(dependencies "")
  if(ninja_file)
    set(objects "$<TARGET_OBJECTS:${arg_TARGET}>")
    if(fw_source_kind STREQUAL "unit")
      handle_firewall_source_object(object)
      set(objects "$<FILTER:${objects},INCLUDE,${object}>")
    endif()
    set(dependencies "${fw_work}/rebuilds-dependencies-$<CONFIG>.txt")
    handle_firewall_test(rebuilds NAME rebuilds.dependencies LOCK
      COMMAND ${CMAKE_COMMAND} "-DBUILD_DIR=${CMAKE_BINARY_DIR}" "-DCONFIG=$<CONFIG>"
              "-DBUILD=${arg_TARGET}$<SEMICOLON>${fw_id}_client" "-DNINJA=${fw_tool_ninja}" "-DNINJA_FILE=${ninja_file}"
              "-DOBJECTS=${objects}$<SEMICOLON>$<TARGET_OBJECTS:${fw_id}_client>" "-DOUT=${dependencies}"
              -P "${fw_scripts}/record_dependencies.cmake")
    set_tests_properties(${fw_prefix}.rebuilds.dependencies PROPERTIES FIXTURES_SETUP ${fw_id}_dependencies)
    set(dependencies "-DDEPENDENCIES=${dependencies}")
  endif()
  handle_firewall_test(rebuilds
    COMMAND ${CMAKE_COMMAND} "-DCONFIG=$<CONFIG>" "-DWORK_DIR=${fw_work}/rebuilds"
            "-DNINJA=${fw_tool_ninja}" "-DCXX=${CMAKE_CXX_COMPILER}" "-DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}"
            "-DROOT=${CMAKE_SOURCE_DIR}" "-DBINARY_ROOT=${CMAKE_BINARY_DIR}" "-DUNITS=${units}"
            "-DCLIENTS=${client_list}" "-DHEADER=${arg_HEADER}" "-DSOURCE=${arg_SOURCE}" "-DRECORD=${arg_RECORD}"
            "-DSETTINGS=${fw_work}/rebuilds-$<CONFIG>-CXX.cmake" ${dependencies}
            -P "${fw_scripts}/check_rebuilds.cmake")
  if(ninja_file)
    set_tests_properties(${fw_prefix}.rebuilds PROPERTIES FIXTURES_REQUIRED ${fw_id}_dependencies)
  endif()
endfunction()
handle_firewall_define_check(rebuilds)
