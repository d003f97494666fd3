# What a Ninja build tree runs to make its files, for the scripts that make
# a file as the build makes it, from another input or into another place:
# the command of each file, as Ninja would run it, split into its steps and
# their arguments. Reading them builds nothing and takes no lock, so a test
# may read them while other tests run. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/process.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/list_text.cmake")

# Sets `var` to the commands with which Ninja, in the build tree `build_dir`
# and with its build file `ninja_file`, makes each of the files in ARGN
# (named as the build file names them: relative to `build_dir`, or
# absolute), one list element each, in their order, encoded with
# handle_list_encode(). Stops, naming the file, where the tree has no rule
# for one.
function(handle_ninja_commands ninja build_dir ninja_file var)
  set(files "")
  foreach(file IN LISTS ARGN)
    if(IS_ABSOLUTE "${file}")
      file(RELATIVE_PATH relative "${build_dir}" "${file}")
      if(NOT relative MATCHES "^\\.\\./")
        set(file "${relative}")
      endif()
    endif()
    list(APPEND files "${file}")
  endforeach()
  execute_process(COMMAND "${ninja}" -C "${build_dir}" -f "${ninja_file}" -t commands -s ${files}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Ninja has no command for ${ARGN} in ${build_dir}: ${err}${out}")
  endif()
  handle_list_encode(out "${out}")
  string(REGEX REPLACE "\n$" "" out "${out}")
  string(REPLACE "\n" ";" commands "${out}")
  list(LENGTH commands got)
  list(LENGTH files wanted)
  if(NOT got EQUAL wanted)
    message(FATAL_ERROR "Ninja gave ${got} commands for the ${wanted} files ${ARGN}:\n${out}")
  endif()
  set(${var} "${commands}" PARENT_SCOPE)
endfunction()

# Sets `var` to the steps of the command `command`, a line that Ninja runs
# with the shell, as CMake's rules write them: commands joined by "&&", of
# which the no-op ":" is left out. Each step is the list of its arguments,
# unquoted as the shell would unquote them, encoded as one element with
# handle_list_encode().
function(handle_command_steps command var)
  separate_arguments(words UNIX_COMMAND "${command}")
  set(steps "")
  set(step "")
  foreach(word IN LISTS words)
    if(word STREQUAL "&&")
      if(step AND NOT step STREQUAL ":")
        handle_list_encode(step "${step}")
        list(APPEND steps "${step}")
      endif()
      set(step "")
    else()
      list(APPEND step "${word}")
    endif()
  endforeach()
  if(step AND NOT step STREQUAL ":")
    handle_list_encode(step "${step}")
    list(APPEND steps "${step}")
  endif()
  set(${var} "${steps}" PARENT_SCOPE)
endfunction()

# Runs, in `build_dir`, the steps `steps` (handle_command_steps()); fails
# with what the failed step printed. Sets `out` to all that they printed.
function(handle_run_steps build_dir steps)
  set(all "")
  foreach(step IN LISTS steps)
    handle_list_decode(step "${step}")
    execute_process(COMMAND ${step} WORKING_DIRECTORY "${build_dir}" RESULT_VARIABLE status OUTPUT_VARIABLE o
                    ERROR_VARIABLE e)
    string(APPEND all "${o}${e}")
    if(NOT status EQUAL 0)
      list(JOIN step " " shown)
      message(FATAL_ERROR "failed (${status}): ${shown}\n${o}${e}")
    endif()
  endforeach()
  set(out "${all}" PARENT_SCOPE)
endfunction()

# Sets `var` to the build file of a Ninja tree of `generator` for the
# configuration `config`: build.ninja, or Ninja Multi-Config's
# build-CONFIG.ninja; "" for a generator that is not Ninja's.
function(handle_ninja_file var generator config)
  if(generator STREQUAL "Ninja")
    set(${var} build.ninja PARENT_SCOPE)
  elseif(generator STREQUAL "Ninja Multi-Config")
    set(${var} "build-${config}.ninja" PARENT_SCOPE)
  else()
    set(${var} "" PARENT_SCOPE)
  endif()
endfunction()
