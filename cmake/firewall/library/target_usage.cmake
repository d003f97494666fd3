# What a target's properties give the code that compiles with it, as
# configuring can read them, for the call that checks every class of a
# library: the interface include folders, definitions and language features
# of targets and of those that they link, transitively, as CMake hands them
# on, and the include folders with which the target's own units compile.
# Generator expressions are mostly not known until the build is generated:
# $<BUILD_INTERFACE:...> is taken, $<INSTALL_INTERFACE:...> is none of the
# build's, and any other is left out and named, so that a caller can say so.
# include() it.
include_guard(GLOBAL)

# Sets `var` to the items of the property value `value` that configuring can
# know, and appends to the caller's list `unread_var` the generator
# expressions left out that are not $<INSTALL_INTERFACE:...> nor
# $<LINK_ONLY:...> (which gives a linked library, never a folder).
function(handle_firewall_known_items value var unread_var)
  string(REGEX REPLACE "\\$<BUILD_INTERFACE:([^<>]*)>" "\\1" value "${value}")
  string(REGEX REPLACE "\\$<(INSTALL_INTERFACE|LINK_ONLY):[^<>]*>" "" value "${value}")
  set(unread "${${unread_var}}")
  foreach(item IN LISTS value)
    if(item MATCHES "\\$<")
      list(APPEND unread "${item}")
    endif()
  endforeach()
  string(GENEX_STRIP "${value}" value)
  set(${var} "${value}" PARENT_SCOPE)
  set(${unread_var} "${unread}" PARENT_SCOPE)
endfunction()

# Sets, from the targets of `queue` and those that their
# INTERFACE_LINK_LIBRARIES name, transitively, each once, in the order that
# CMake reads them: <out>_INCLUDES, their INTERFACE_INCLUDE_DIRECTORIES;
# <out>_DEFINITIONS, their INTERFACE_COMPILE_DEFINITIONS; <out>_FEATURES,
# their INTERFACE_COMPILE_FEATURES; <out>_UNREAD, the generator expressions
# among them that configuring cannot read. A name that is no target (a
# system library, -lm) gives nothing.
function(handle_firewall_interface_usage queue out)
  set(seen "")
  set(includes "")
  set(definitions "")
  set(features "")
  set(unread "")
  while(queue)
    list(POP_FRONT queue t)
    # A library linked from another folder is named as `lib::@(folder)`.
    string(REGEX REPLACE "::@.*$" "" t "${t}")
    if(t IN_LIST seen OR NOT TARGET "${t}")
      continue()
    endif()
    list(APPEND seen ${t})
    foreach(kind INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_FEATURES LINK_LIBRARIES)
      get_target_property(value ${t} INTERFACE_${kind})
      if(NOT value)
        set(value "")
      endif()
      if(kind STREQUAL "INCLUDE_DIRECTORIES")
        handle_firewall_known_items("${value}" value unread)
        list(APPEND includes ${value})
      else()
        set(ignored "")
        handle_firewall_known_items("${value}" value ignored)
        if(kind STREQUAL "COMPILE_DEFINITIONS")
          list(APPEND definitions ${value})
        elseif(kind STREQUAL "COMPILE_FEATURES")
          list(APPEND features ${value})
        else()
          list(APPEND queue ${value})
        endif()
      endif()
    endforeach()
  endwhile()
  foreach(v INCLUDES DEFINITIONS FEATURES UNREAD)
    string(TOLOWER "${v}" l)
    set(${out}_${v} "${${l}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Sets `var` to the include folders, absolute, with which the units of
# `target` compile, as configuring knows them: its INCLUDE_DIRECTORIES, its
# folders where CMAKE_INCLUDE_CURRENT_DIR is on there, then the interface
# include folders of the targets that it links (an INTERFACE library that
# carries the library's private folder among them); <var>_UNREAD, the
# generator expressions among them that configuring cannot read.
function(handle_firewall_compile_includes target var)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unread "")
  get_target_property(written ${target} INCLUDE_DIRECTORIES)
  if(NOT written)
    set(written "")
  endif()
  handle_firewall_known_items("${written}" written unread)
  get_directory_property(current DIRECTORY "${dir}" DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  if(current)
    list(APPEND written "${dir}" "${binary_dir}")
  endif()
  get_target_property(linked ${target} LINK_LIBRARIES)
  if(NOT linked)
    set(linked "")
  endif()
  set(ignored "")
  handle_firewall_known_items("${linked}" linked ignored)
  handle_firewall_interface_usage("${linked}" usage)
  list(APPEND written ${usage_INCLUDES})
  list(APPEND unread ${usage_UNREAD})
  set(dirs "")
  foreach(include IN LISTS written)
    if(NOT include STREQUAL "")
      get_filename_component(include "${include}" ABSOLUTE BASE_DIR "${dir}")
      list(APPEND dirs "${include}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(REMOVE_DUPLICATES unread)
  set(${var} "${dirs}" PARENT_SCOPE)
  set(${var}_UNREAD "${unread}" PARENT_SCOPE)
endfunction()
