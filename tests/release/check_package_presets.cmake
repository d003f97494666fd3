# Fails unless every package preset of PRESETS (CMakePresets.json) packages an
# optimised build: the CMAKE_BUILD_TYPE of its configure preset, as CMake
# resolves it through the presets that it inherits, is Release,
# RelWithDebInfo or MinSizeRel, and so is each configuration that the package
# preset names. A Debug build is no release package.
# usage: cmake -DPRESETS=CMakePresets.json -P check_package_presets.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/presets.cmake")
handle_presets_load("${PRESETS}")
set(optimised Release RelWithDebInfo MinSizeRel)

handle_preset_names(names packagePresets)
if(NOT names)
  message(FATAL_ERROR "${PRESETS} has no package presets")
endif()
set(unoptimised "")
foreach(name IN LISTS names)
  handle_preset(preset packagePresets "${name}")
  handle_json_list(types "${preset}" configurations)
  if(NOT types)
    handle_preset_get(configure packagePresets "${name}" configurePreset)
    handle_configure_preset_field(types "${configure}" cacheVariables CMAKE_BUILD_TYPE)
  endif()
  if(NOT types)
    list(APPEND unoptimised "${name} (no build type)")
  endif()
  foreach(type IN LISTS types)
    if(NOT type IN_LIST optimised)
      list(APPEND unoptimised "${name} (${type})")
    endif()
  endforeach()
  message(STATUS "package preset ${name}: ${types}")
endforeach()
if(unoptimised)
  list(JOIN unoptimised ", " unoptimised)
  message(FATAL_ERROR "package presets of builds that are not optimised: ${unoptimised}")
endif()
