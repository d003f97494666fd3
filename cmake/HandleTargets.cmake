# Build settings for the project's targets, applied target by target.

option(HANDLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HANDLE_COVERAGE "Build with g++'s coverage instrumentation, for gcovr" OFF)
if(HANDLE_COVERAGE AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "HANDLE_COVERAGE needs g++, not ${CMAKE_CXX_COMPILER_ID}")
endif()

# The language level of everything the project builds. The installed
# interface asks for none: its users may build at any level from C++98 on.
set(HANDLE_CXX_STANDARD 17 CACHE STRING "C++ level of the project's own build: 17, 20 or 23")
set_property(CACHE HANDLE_CXX_STANDARD PROPERTY STRINGS 17 20 23)
if(NOT HANDLE_CXX_STANDARD MATCHES "^(17|20|23)$")
  message(FATAL_ERROR "HANDLE_CXX_STANDARD must be 17, 20 or 23, not '${HANDLE_CXX_STANDARD}'")
endif()
if(NOT cxx_std_${HANDLE_CXX_STANDARD} IN_LIST CMAKE_CXX_COMPILE_FEATURES)
  message(FATAL_ERROR "unsupported level: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                      "has no C++${HANDLE_CXX_STANDARD} mode that CMake knows")
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(HANDLE_STRICT_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wold-style-cast -Wcast-align -Wnon-virtual-dtor -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion
    # The compile-time checks of the OpenSSF hardening guide.
    -Wformat=2 -Wimplicit-fallthrough -Werror=format-security)
# Its checks that only GCC has.
foreach(flag -Wtrampolines -Wbidi-chars=any)
  string(MAKE_C_IDENTIFIER "HANDLE_ACCEPTS${flag}" accepted)
  check_cxx_compiler_flag("${flag}" ${accepted})
  if(${accepted})
    list(APPEND HANDLE_STRICT_WARNINGS "${flag}")
  endif()
endforeach()
set(HANDLE_BASE_WARNINGS -Wall -Wextra -Wpedantic)
set(HANDLE_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# Usage requirements shared by every target: the language level and, when
# HANDLE_SANITIZE or HANDLE_COVERAGE is on, the instrumentation, which must
# reach every object and the link alike.
add_library(handle_build_options INTERFACE)
target_compile_features(handle_build_options INTERFACE cxx_std_${HANDLE_CXX_STANDARD})
if(HANDLE_SANITIZE)
  target_compile_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
  target_link_options(handle_build_options INTERFACE ${HANDLE_SANITIZER_FLAGS})
endif()
if(HANDLE_COVERAGE)
  target_compile_options(handle_build_options INTERFACE --coverage)
  target_link_options(handle_build_options INTERFACE --coverage)
endif()

# Reproducible builds: the same sources make the same bytes from any source
# and build folder. Both folders are mapped to "." in debug information and
# __FILE__; the build folder last, which wins where it lies inside the source
# folder. Coverage builds keep the real paths: gcov finds the sources by the
# paths in its notes files, which would otherwise depend on the folder that it
# runs in. PE headers carry no link time.
check_cxx_compiler_flag(-ffile-prefix-map=old=new HANDLE_ACCEPTS_FILE_PREFIX_MAP)
if(HANDLE_ACCEPTS_FILE_PREFIX_MAP AND NOT HANDLE_COVERAGE)
  target_compile_options(handle_build_options INTERFACE "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                                                        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
endif()
if(WIN32)
  check_linker_flag(CXX LINKER:--no-insert-timestamp HANDLE_ACCEPTS_no_insert_timestamp)
  if(HANDLE_ACCEPTS_no_insert_timestamp)
    target_link_options(handle_build_options INTERFACE LINKER:--no-insert-timestamp)
  endif()
endif()

include(HandleHardening)

# A static Windows build links its programs statically, C++ runtime included,
# so that they need no DLL; a shared one links the runtime dynamically, so
# that the programs and handle.dll share one runtime, and one std::cout.
# Decided each time the project configures, from BUILD_SHARED_LIBS.
if(MINGW)
  include(HandleWindowsRuntime)
  if(NOT BUILD_SHARED_LIBS)
    target_link_options(handle_build_options INTERFACE
                        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-static>")
  endif()
endif()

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
option(HANDLE_INSTALL_RPATH "Give the installed program a run path to the installed library" ON)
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

# Gives `target` the shared usage requirements and a warning set: SYSTEM for
# the system's own units, the strictest set; SUPPORT for tests and benchmarks,
# whose framework macros trip the strict set.
function(handle_configure_target target kind)
  if(kind STREQUAL "SYSTEM")
    set(warnings ${HANDLE_STRICT_WARNINGS})
  elseif(kind STREQUAL "SUPPORT")
    set(warnings ${HANDLE_BASE_WARNINGS})
  else()
    message(FATAL_ERROR "handle_configure_target: kind must be SYSTEM or SUPPORT, not '${kind}'")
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
  handle_configure_target(${target} SYSTEM)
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
