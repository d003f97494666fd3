# A copy of the sources that some objects of a build are compiled from,
# built elsewhere with the build's own compile commands by a Ninja build
# file of its own, so that what a change of the sources compiles again can
# be seen without touching the real sources or the real build: each command
# reads the copy where it read the sources, and what the build generates
# where it is. Each runs the preprocessor alone, which reads every file that
# the compile reads, and so records the same dependencies, at a fraction of
# a compile's cost: Ninja's plan after a change is the compile's.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_plan.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")

# Sets `var` to `text` with every path of the sources (under `root`, and
# not under `binary_root`, where the build writes) moved into `copy`.
function(handle_copied_path text root binary_root copy var)
  string(ASCII 1 mark)
  string(REPLACE "${binary_root}" "${mark}" text "${text}")
  string(REPLACE "${root}/" "${copy}/" text "${text}")
  if(text STREQUAL root)
    set(text "${copy}")
  endif()
  string(REPLACE "${mark}" "${binary_root}" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Stops unless `file` lies in the copy `copy`: the checks change files of
# the copy alone, never the sources themselves.
function(handle_in_copy file copy)
  file(RELATIVE_PATH inside "${copy}" "${file}")
  if(inside MATCHES "^\\.\\./" OR IS_ABSOLUTE "${inside}")
    message(FATAL_ERROR "${file} is not in the copy of the sources, ${copy}: the checks change the copy alone, "
                        "never the sources")
  endif()
endfunction()

# Sets `var` to the compile command <args> with each path in it normal:
# "..", "." and doubled "/" gone from the folders of -I, -iquote, -isystem
# and -include, and from every absolute path.
function(handle_normal_paths args var)
  set(result "")
  foreach(arg IN LISTS args)
    if(arg MATCHES "^(-I|-iquote|-isystem|-include|-idirafter)?(/.*)$")
      set(option "${CMAKE_MATCH_1}")
      cmake_path(NORMAL_PATH CMAKE_MATCH_2 OUTPUT_VARIABLE path)
      string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
      set(arg "${option}${path}")
    endif()
    list(APPEND result "${arg}")
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# Sets `var` to the folder of the sources that the compile commands
# `commands` (each encoded) read: the one that holds `root` and every unit
# that they compile and every folder that they search for quoted or plain
# includes (-I, -iquote), but those under `binary_root`, where the build
# writes.
# ARGN are further files that it must hold, the records' files among them.
function(handle_sources_root commands root binary_root var)
  handle_regex_escape(inside_build "${binary_root}")
  set(folders "${root}")
  foreach(file IN LISTS ARGN)
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
  foreach(args IN LISTS commands)
    handle_list_decode(args "${args}")
    handle_normal_paths("${args}" args)
    handle_compile_parts("${args}" "${binary_root}" unit)
    get_filename_component(unit_folder "${unit_SOURCE}" DIRECTORY)
    if(NOT unit_folder MATCHES "^${inside_build}(/|$)")
      list(APPEND folders "${unit_folder}")
    endif()
    set(next "")
    foreach(arg IN LISTS args)
      set(path "")
      if(next)
        set(path "${arg}")
        set(next "")
      elseif(arg MATCHES "^-(I|iquote)(/.+)$")
        set(path "${CMAKE_MATCH_2}")
      elseif(arg MATCHES "^-(I|iquote)$")
        set(next TRUE)
      endif()
      if(path AND NOT path MATCHES "^${inside_build}(/|$)")
        list(APPEND folders "${path}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(common "${root}")
  foreach(folder IN LISTS folders)
    while(TRUE)
      file(RELATIVE_PATH inside "${common}" "${folder}")
      if(NOT inside MATCHES "^\\.\\." OR common STREQUAL "/")
        break()
      endif()
      get_filename_component(common "${common}" DIRECTORY)
    endwhile()
  endforeach()
  set(${var} "${common}" PARENT_SCOPE)
endfunction()

# Copies into `copy` the files `files` and every file that the objects
# `objects` of the Ninja tree `build_dir` (`ninja`, its file `ninja_file`)
# read, as the tree's record of their dependencies says, each where
# handle_copied_path() moves it; those that it leaves where they are (not
# of the sources) are not copied. Sets `var` to the files that it copied.
function(handle_copy_sources ninja build_dir ninja_file objects files root binary_root copy var)
  handle_ninja_dependencies("${ninja}" "${build_dir}" records FILE "${ninja_file}" OBJECTS ${objects})
  foreach(record IN LISTS records)
    string(REGEX REPLACE "^[^=]*=" "" record "${record}")
    string(REPLACE "|" ";" record "${record}")
    list(APPEND files ${record})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(copied "")
  foreach(file IN LISTS files)
    handle_copied_path("${file}" "${root}" "${binary_root}" "${copy}" to)
    if(NOT to STREQUAL file)
      get_filename_component(folder "${to}" DIRECTORY)
      file(MAKE_DIRECTORY "${folder}")
      file(COPY_FILE "${file}" "${to}")
      list(APPEND copied "${file}")
    endif()
  endforeach()
  set(${var} "${copied}" PARENT_SCOPE)
endfunction()

# Sets `var` to the arguments `args` as one line of the POSIX shell, each
# quoted, and escaped for a Ninja build file ($ as $$).
function(handle_ninja_shell_line args var)
  set(line "")
  foreach(arg IN LISTS args)
    if(arg MATCHES "^[A-Za-z0-9_./=+:,@%-]+$")
      set(quoted "${arg}")
    else()
      string(REPLACE "'" "'\\''" quoted "${arg}")
      set(quoted "'${quoted}'")
    endif()
    string(REPLACE "$" "$$" quoted "${quoted}")
    string(APPEND line " ${quoted}")
  endforeach()
  string(STRIP "${line}" line)
  set(${var} "${line}" PARENT_SCOPE)
endfunction()

# Writes, into `dir`, a Ninja build file that compiles, for each compile
# command of `commands` (each the arguments of one, encoded), its unit, as
# the command does, from the copy `copy` of the sources under `root` that
# are outside `binary_root`, through the preprocessor into `dir`/objects/N.o,
# recording what each includes as the real build does; the output of the
# command at index N of `commands` is `dir`/objects/N.o, and "CXX N" the
# step's description.
function(handle_write_copy_build dir commands build_dir root binary_root copy)
  set(text "# Compiles the copy of the sources with the build's own commands.
rule cxx
  command = $cmd
  depfile = $out.d
  deps = gcc
  description = CXX $index
")
  set(i 0)
  foreach(args IN LISTS commands)
    handle_list_decode(args "${args}")
    handle_normal_paths("${args}" args)
    handle_compile_parts("${args}" "${build_dir}" unit)
    set(object "${dir}/objects/${i}.o")
    handle_copied_path("${unit_SOURCE}" "${root}" "${binary_root}" "${copy}" source)
    handle_compile_command_as("${args}" "${source}" "${object}" PREPROCESS command)
    set(moved "")
    foreach(arg IN LISTS command)
      handle_copied_path("${arg}" "${root}" "${binary_root}" "${copy}" arg)
      list(APPEND moved "${arg}")
    endforeach()
    list(FIND moved "${object}" at)
    math(EXPR at "${at} - 1")
    list(INSERT moved ${at} -MD -MF "${object}.d")
    handle_ninja_shell_line("${moved}" line)
    handle_ninja_shell_line("${build_dir}" cd)
    string(REPLACE "$" "$$" escaped_object "${object}")
    string(REPLACE "$" "$$" escaped_source "${source}")
    string(APPEND text "build ${escaped_object}: cxx ${escaped_source}\n  index = ${i}\n  cmd = cd ${cd} && ${line}\n")
    math(EXPR i "${i} + 1")
  endforeach()
  file(MAKE_DIRECTORY "${dir}/objects")
  file(WRITE "${dir}/build.ninja" "${text}")
endfunction()
