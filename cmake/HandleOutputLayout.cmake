# Where the build puts what it builds, and the run path by which a program
# finds the shared library: the same layout in the build tree as installed.

# The build tree keeps the install layout: programs and DLLs in bin/, other
# libraries in lib/, by the install folders' own names where they lie inside
# the prefix, so that a program finds the shared library by the same run path
# in the build tree as installed. A parent project that places its outputs
# itself keeps its own places.
if(NOT (CMAKE_RUNTIME_OUTPUT_DIRECTORY OR CMAKE_LIBRARY_OUTPUT_DIRECTORY OR CMAKE_ARCHIVE_OUTPUT_DIRECTORY))
  foreach(kind BIN LIB)
    string(TOLOWER "${kind}" ${kind}_dir)
    file(RELATIVE_PATH in_prefix "${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_FULL_${kind}DIR}")
    if(in_prefix AND NOT in_prefix MATCHES "^\\.\\./")
      set(${kind}_dir "${in_prefix}")
    endif()
  endforeach()
  # A multi-configuration generator keeps each configuration's tree apart,
  # above the layout rather than inside it.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(tree "${PROJECT_BINARY_DIR}")
  if(multi_config)
    string(APPEND tree "/$<CONFIG>")
  endif()
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${tree}/${BIN_dir}")
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${tree}/${LIB_dir}")
  set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${tree}/${LIB_dir}")
endif()

# The run path by which an ELF program finds the shared library: its folder,
# relative to the program's, the same in the build tree and installed. A
# distribution that installs the library into the system's library folder
# leaves the installed one out, with HANDLE_INSTALL_RPATH=OFF or
# CMAKE_SKIP_INSTALL_RPATH; the build tree's programs keep theirs. They take
# it from INSTALL_RPATH (BUILD_WITH_INSTALL_RPATH), since a build-tree run
# path that installing rewrites is padded with empty entries, which the loader
# reads as the current directory; so CMAKE_SKIP_INSTALL_RPATH, which would
# empty INSTALL_RPATH, is honoured here, by removing the run path at install.
set(HANDLE_INSTALLED_RUN_PATH "")
set(HANDLE_RUN_PATH "")
# Sets `var` to the run path from the folder `bin` to the folder `lib`.
function(handle_run_path var bin lib)
  file(RELATIVE_PATH lib_from_bin "${bin}" "${lib}")
  if(lib_from_bin)
    set(${var} "$ORIGIN/${lib_from_bin}" PARENT_SCOPE)
  else()
    set(${var} "$ORIGIN" PARENT_SCOPE)
  endif()
endfunction()
if(BUILD_SHARED_LIBS AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  handle_run_path(HANDLE_RUN_PATH "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}" "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}")
  if(HANDLE_INSTALL_RPATH AND NOT CMAKE_SKIP_INSTALL_RPATH)
    handle_run_path(HANDLE_INSTALLED_RUN_PATH "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
    if(HANDLE_INSTALL AND NOT HANDLE_INSTALLED_RUN_PATH STREQUAL HANDLE_RUN_PATH)
      message(FATAL_ERROR "The installed program would need the run path ${HANDLE_INSTALLED_RUN_PATH}, "
                          "which the build tree's layout (${HANDLE_RUN_PATH}) cannot mirror: "
                          "CMAKE_INSTALL_BINDIR or CMAKE_INSTALL_LIBDIR lies outside the prefix. Configure "
                          "with HANDLE_INSTALL_RPATH=OFF and give the loader the library's folder.")
    endif()
  endif()
  set(CMAKE_SKIP_INSTALL_RPATH OFF)
  if(HANDLE_INSTALLED_RUN_PATH)
    message(STATUS "Run path of the installed program: ${HANDLE_INSTALLED_RUN_PATH}")
  else()
    message(STATUS "Run path of the installed program: none (HANDLE_INSTALL_RPATH=OFF or CMAKE_SKIP_INSTALL_RPATH)")
  endif()
endif()

# Gives the program `target` the run path to the project's shared library,
# if it needs one.
function(handle_set_run_path target)
  if(HANDLE_RUN_PATH)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${HANDLE_RUN_PATH}" BUILD_WITH_INSTALL_RPATH ON)
  endif()
endfunction()

