# The build's own commands, edited to make something else as the build makes
# its own files: a compile command of g++ or clang that preprocesses its unit,
# or compiles another unit into another object; a link command that links
# other objects into another file. Each command is a list of arguments, one
# step of a command line (handle_command_steps(), ninja_commands.cmake), and
# runs in the build tree. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/ninja_commands.cmake")

# Sets <out>_SOURCE to the unit that the compile command <args> compiles
# (absolute, from `build_dir`) and <out>_OBJECT to the object that it writes
# (as written); both empty where <args> is no compile command of g++ or
# clang ("-c UNIT", "-o OBJECT").
function(handle_compile_parts args build_dir out)
  set(source "")
  set(object "")
  set(next "")
  foreach(arg IN LISTS args)
    if(next STREQUAL "source")
      get_filename_component(source "${arg}" ABSOLUTE BASE_DIR "${build_dir}")
    elseif(next STREQUAL "object")
      set(object "${arg}")
    endif()
    set(next "")
    if(arg STREQUAL "-c")
      set(next source)
    elseif(arg STREQUAL "-o")
      set(next object)
    endif()
  endforeach()
  set(${out}_SOURCE "${source}" PARENT_SCOPE)
  set(${out}_OBJECT "${object}" PARENT_SCOPE)
endfunction()

# Sets `var` to the compile command <args> made to compile `source` into
# `output` instead, without writing the build's record of what it includes
# (-MD, -MF...), so that the build's own files stay as they are. MODE:
#   PREPROCESS  the preprocessor alone (-E), line markers kept;
#   PREPROCESSED `source` is a unit that the preprocessor has read already,
#               whose forced includes (-include) it holds; compiled without
#               warnings (-w), which it would give again where macros were;
#   COMPILE     as the build compiles its own units.
# What it compiles is never instrumented for coverage (--coverage...): its
# notes would be taken for the build's own units' by a coverage report.
function(handle_compile_command_as args source output mode var)
  set(result "")
  set(skip FALSE)
  set(replace "")
  foreach(arg IN LISTS args)
    if(skip)
      set(skip FALSE)
      continue()
    endif()
    if(replace)
      list(APPEND result "${replace}")
      set(replace "")
      continue()
    endif()
    if(arg MATCHES "^-(MD|MMD)$")
      continue()
    elseif(arg MATCHES "^(--coverage|-fprofile-arcs|-ftest-coverage|-fprofile-instr-generate|-fcoverage-mapping|-fprofile-update=.*)$")
      continue()
    elseif(arg MATCHES "^-(MT|MF|MQ)$")
      set(skip TRUE)
      continue()
    elseif(arg MATCHES "^-(MT|MF|MQ).")
      continue()
    elseif(mode STREQUAL "PREPROCESSED" AND arg STREQUAL "-include")
      set(skip TRUE)
      continue()
    elseif(mode STREQUAL "PREPROCESSED" AND arg MATCHES "^-(include.|Winvalid-pch$)")
      continue()
    elseif(arg STREQUAL "-o")
      set(replace "${output}")
    elseif(arg STREQUAL "-c")
      if(mode STREQUAL "PREPROCESS")
        set(arg -E)
      endif()
      set(replace "${source}")
    endif()
    list(APPEND result "${arg}")
  endforeach()
  if(mode STREQUAL "PREPROCESSED")
    list(APPEND result -w)
  endif()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# Runs the compile command <args> in `build_dir`; sets <out>_STATUS to its
# exit status and <out>_OUTPUT to all that it printed.
function(handle_run_compile args build_dir out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${args} WORKING_DIRECTORY "${build_dir}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${out}_STATUS "${status}" PARENT_SCOPE)
  set(${out}_OUTPUT "${o}${e}" PARENT_SCOPE)
endfunction()

# Sets `var` to the argument `arg` of a link command with each path of
# `from` replaced by the path of `to` at the same index: the whole argument,
# or its part after a "," or an "=" (-Wl,--out-implib,FILE). Paths are
# compared as written and absolute, from `build_dir`.
function(handle_link_argument arg build_dir from to var)
  foreach(f t IN ZIP_LISTS from to)
    get_filename_component(absolute "${f}" ABSOLUTE BASE_DIR "${build_dir}")
    file(RELATIVE_PATH relative "${build_dir}" "${absolute}")
    foreach(form IN ITEMS "${relative}" "${absolute}")
      if(arg STREQUAL form)
        set(${var} "${t}" PARENT_SCOPE)
        return()
      endif()
      string(LENGTH "${form}" n)
      string(LENGTH "${arg}" a)
      if(a GREATER n)
        math(EXPR cut "${a} - ${n}")
        string(SUBSTRING "${arg}" ${cut} -1 tail)
        math(EXPR before "${cut} - 1")
        string(SUBSTRING "${arg}" ${before} 1 mark)
        if(tail STREQUAL form AND mark MATCHES "^[,=]$")
          string(SUBSTRING "${arg}" 0 ${cut} head)
          set(${var} "${head}${t}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${var} "${arg}" PARENT_SCOPE)
endfunction()

# Sets `var` to the steps <steps> (handle_command_steps()) of a link command
# with the paths `from` replaced by `to` (handle_link_argument()), of those
# steps alone that name one of `outputs`, the files that it makes: a step
# that the command runs before or after the link for another purpose is
# left out.
function(handle_link_steps_as steps build_dir outputs from to var)
  set(result "")
  foreach(step IN LISTS steps)
    handle_list_decode(step "${step}")
    set(names FALSE)
    set(edited "")
    foreach(arg IN LISTS step)
      set(marked "${outputs}")
      list(TRANSFORM marked APPEND "//output")
      handle_link_argument("${arg}" "${build_dir}" "${outputs}" "${marked}" probe)
      handle_link_argument("${arg}" "${build_dir}" "${from}" "${to}" changed)
      if(NOT probe STREQUAL arg)
        set(names TRUE)
      endif()
      list(APPEND edited "${changed}")
    endforeach()
    if(names)
      handle_list_encode(edited "${edited}")
      list(APPEND result "${edited}")
    endif()
  endforeach()
  set(${var} "${result}" PARENT_SCOPE)
endfunction()

# Sets `var` to the arguments of the compiler in the compile command
# `command`, one of those that handle_ninja_commands() gives: its last step.
function(handle_compile_arguments command var)
  handle_list_decode(command "${command}")
  handle_command_steps("${command}" steps)
  list(GET steps -1 args)
  handle_list_decode(args "${args}")
  set(${var} "${args}" PARENT_SCOPE)
endfunction()

# Sets `var` to the objects that the link command's steps <steps> take, as
# written: the arguments that end in ".o", or, where none does, in ".obj",
# as a Windows toolchain names them.
function(handle_link_objects steps var)
  foreach(extension o obj)
    set(objects "")
    foreach(step IN LISTS steps)
      handle_list_decode(step "${step}")
      foreach(arg IN LISTS step)
        if(arg MATCHES "\\.${extension}$" AND NOT arg MATCHES "^-")
          list(APPEND objects "${arg}")
        endif()
      endforeach()
    endforeach()
    if(objects)
      break()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES objects)
  set(${var} "${objects}" PARENT_SCOPE)
endfunction()

# Reads the link command of `library` in the Ninja tree `build` (`ninja`
# and `ninja_file` as handle_ninja_commands() takes them): sets
# `<prefix>_STEPS` to its steps and `<prefix>_OBJECTS` to the objects that
# it links (handle_link_objects()), relative to `build` as Ninja names them;
# with ABSOLUTE, each absolute.
function(handle_library_link ninja build ninja_file library prefix)
  cmake_parse_arguments(PARSE_ARGV 5 arg "ABSOLUTE" "" "")
  handle_ninja_commands("${ninja}" "${build}" "${ninja_file}" link "${library}")
  handle_command_steps("${link}" steps)
  handle_link_objects("${steps}" objects)
  if(arg_ABSOLUTE)
    set(absolute "")
    foreach(object IN LISTS objects)
      get_filename_component(object "${object}" ABSOLUTE BASE_DIR "${build}")
      list(APPEND absolute "${object}")
    endforeach()
    set(objects "${absolute}")
  endif()
  set(${prefix}_STEPS "${steps}" PARENT_SCOPE)
  set(${prefix}_OBJECTS "${objects}" PARENT_SCOPE)
endfunction()
