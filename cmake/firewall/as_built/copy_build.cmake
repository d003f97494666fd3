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
