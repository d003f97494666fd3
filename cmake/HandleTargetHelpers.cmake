# Functions that add the project's targets with its build settings
# (handle_build_options, HandleBuildSettings.cmake).

# Gives `target` the shared usage requirements and a warning set: STRICT for
# the system's own units and for code built as they are (the benchmarks'
# forms), the strict set; BASIC for tests and benchmarks, whose framework
# macros trip the strict set.
function(handle_configure_target target warnings_kind)
  if(warnings_kind STREQUAL "STRICT")
    set(warnings ${HANDLE_STRICT_WARNINGS})
  elseif(warnings_kind STREQUAL "BASIC")
    set(warnings ${HANDLE_BASIC_WARNINGS})
  else()
    message(FATAL_ERROR "handle_configure_target: the warnings must be STRICT or BASIC, not '${warnings_kind}'")
  endif()
  # Build settings only: nothing that is installed carries them.
  target_link_libraries(${target} PRIVATE "$<BUILD_INTERFACE:handle_build_options>")
  target_compile_options(${target} PRIVATE "$<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:${warnings}>")
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
endfunction()

# Adds `target`, a library of the Handle unit built from `source`, with the
# interface and the system's build settings: STATIC or SHARED as the optional
# third argument says, or as BUILD_SHARED_LIBS says when it is not given.
function(handle_add_unit target source)
  add_library(${target} ${ARGN} "${source}")
  target_link_libraries(${target} PUBLIC "$<BUILD_INTERFACE:handle_interface>")
  handle_configure_target(${target} STRICT)
endfunction()

# Adds `target`, a build of the Handle unit from `source` that can stand in
# for any other at load time: static or shared as BUILD_SHARED_LIBS says, named
# handle (libhandle.so.MAJOR, handle.dll), with the project's version, and,
# when shared, exporting only what the interface marks HANDLE_EXPORT.
function(handle_add_library target source)
  handle_add_unit(${target} "${source}")
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME handle
    VERSION "${PROJECT_VERSION}"
    SOVERSION "${PROJECT_VERSION_MAJOR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    # What the export header takes to mean "building the library".
    DEFINE_SYMBOL handle_EXPORTS)
  get_target_property(type ${target} TYPE)
  if(WIN32 AND type STREQUAL "SHARED_LIBRARY")
    # handle.dll, as Windows names DLLs; the import library keeps its prefix.
    set_target_properties(${target} PROPERTIES PREFIX "")
  endif()
endfunction()
