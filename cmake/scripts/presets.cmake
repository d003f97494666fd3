# The one reader of CMakePresets.json, for the scripts of .ci/ and of the
# tests that check what the presets say; include() it, then call
# handle_presets_load() once, in the scope where the other functions run.
include_guard(GLOBAL)

# Reads the presets file `file` into HANDLE_PRESETS_JSON, in the caller's
# scope, where the functions below find it.
function(handle_presets_load file)
  file(READ "${file}" json)
  set(HANDLE_PRESETS_JSON "${json}" PARENT_SCOPE)
  set(HANDLE_PRESETS_FILE "${file}" PARENT_SCOPE)
endfunction()

# Sets `var` to the elements of the JSON array at the path in ARGN of the
# JSON text `json`, or to the string there; empty if there is neither.
function(handle_json_list var json)
  string(JSON type ERROR_VARIABLE absent TYPE "${json}" ${ARGN})
  set(items "")
  if(type STREQUAL "STRING")
    string(JSON items GET "${json}" ${ARGN})
  elseif(type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" ${ARGN})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(k RANGE ${last})
        string(JSON item GET "${json}" ${ARGN} ${k})
        list(APPEND items "${item}")
      endforeach()
    endif()
  endif()
  set(${var} "${items}" PARENT_SCOPE)
endfunction()

# Sets `var` to the names of the presets of `kind` (configurePresets,
# buildPresets, testPresets, packagePresets, workflowPresets), in order.
function(handle_preset_names var kind)
  string(JSON count ERROR_VARIABLE absent LENGTH "${HANDLE_PRESETS_JSON}" ${kind})
  set(names "")
  if(NOT absent AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON name GET "${HANDLE_PRESETS_JSON}" ${kind} ${i} name)
      list(APPEND names "${name}")
    endforeach()
  endif()
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# Sets `var` to the preset `name` of `kind` as JSON text; fails if there is
# none.
function(handle_preset var kind name)
  handle_preset_names(names ${kind})
  list(FIND names "${name}" i)
  if(i EQUAL -1)
    message(FATAL_ERROR "${HANDLE_PRESETS_FILE} has no ${kind} entry '${name}'")
  endif()
  string(JSON preset GET "${HANDLE_PRESETS_JSON}" ${kind} ${i})
  set(${var} "${preset}" PARENT_SCOPE)
endfunction()

# Sets `var` to the string at the path in ARGN of the preset `name` of
# `kind`, as the preset itself writes it; empty if it has none there.
function(handle_preset_get var kind name)
  handle_preset(preset ${kind} "${name}")
  string(JSON value ERROR_VARIABLE absent GET "${preset}" ${ARGN})
  if(absent)
    set(value "")
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# Sets `var` to a field of the configure preset `name` as CMake resolves it:
# the preset's own, else that of the first of its parents, in the order that
# it names them, that gives one; empty if none does. ARGN is the field's path,
# `binaryDir` or `cacheVariables NAME` say; a cache variable written as an
# object gives its value.
function(handle_configure_preset_field var name)
  handle_preset(preset configurePresets "${name}")
  string(JSON value ERROR_VARIABLE absent GET "${preset}" ${ARGN})
  if(NOT absent)
    string(JSON type TYPE "${preset}" ${ARGN})
    if(type STREQUAL "OBJECT")
      string(JSON value GET "${value}" value)
    endif()
    set(${var} "${value}" PARENT_SCOPE)
    return()
  endif()
  handle_json_list(parents "${preset}" inherits)
  foreach(parent IN LISTS parents)
    handle_configure_preset_field(value "${parent}" ${ARGN})
    if(NOT value STREQUAL "")
      set(${var} "${value}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} "" PARENT_SCOPE)
endfunction()

# Sets `var` to `text` with the macros that a preset `name` may use expanded
# as CMake expands them: ${sourceDir}, ${presetName} and $env{NAME}.
function(handle_preset_expand var name text)
  get_filename_component(source_dir "${HANDLE_PRESETS_FILE}" DIRECTORY)
  string(REPLACE "\${sourceDir}" "${source_dir}" text "${text}")
  string(REPLACE "\${presetName}" "${name}" text "${text}")
  while(text MATCHES [[\$env\{([A-Za-z_][A-Za-z0-9_]*)\}]])
    string(REPLACE "${CMAKE_MATCH_0}" "$ENV{${CMAKE_MATCH_1}}" text "${text}")
  endwhile()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
