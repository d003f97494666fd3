# A program run against another build of the library that it uses: a
# static library's program linked again, by the build's own link command,
# with the other build in the real one's place; a shared library's program,
# as it was built, with the other build loaded in the real one's place.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")

# Sets <var> to the program `program` (its file, absolute) of the Ninja tree
# `build` (`ninja`, `ninja_file`) linked again, with the build's own link
# command, into the folder `dir`, with the file `library` (as the program's
# link command names it) replaced by `standin`.
function(handle_firewall_relink build ninja ninja_file program library standin dir var)
  handle_ninja_commands("${ninja}" "${build}" "${ninja_file}" link "${program}")
  handle_command_steps("${link}" steps)
  get_filename_component(name "${program}" NAME)
  file(MAKE_DIRECTORY "${dir}")
  handle_link_steps_as("${steps}" "${build}" "${program}" "${program};${library}" "${dir}/${name};${standin}"
                       edited)
  handle_run_steps("${build}" "${edited}")
  set(${var} "${dir}/${name}" PARENT_SCOPE)
endfunction()

# Runs `program` in `work_dir` and sets <out>_STATUS and <out>_OUTPUT to its
# exit status and all that it printed. With LIBRARY, LOADED (the file name
# that the loader looks for) and FORMAT (ELF or PE), LIBRARY is loaded in
# place of the library that it was linked with: an ELF library's folder
# goes first on LD_LIBRARY_PATH, and the loader must be seen to take LOADED
# from it (or the run fails, saying where it takes it from); a DLL goes
# beside a copy of the program, the first place where Windows looks. A
# cross build's programs run under EMULATOR, which is given the loader's
# variables with qemu-user's -E. RUN, where given, is the command that runs
# the program (and its emulator), which follow it, and judges the run; ARGS
# follow the program; ENVIRONMENT, NAME=VALUE each, is the run's; and
# DIRECTORY, where given, is where it runs in place of `work_dir`.
function(handle_firewall_run_program program work_dir out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "LIBRARY;LOADED;FORMAT;DIRECTORY" "EMULATOR;RUN;ARGS;ENVIRONMENT")
  file(REMOVE_RECURSE "${work_dir}")
  file(MAKE_DIRECTORY "${work_dir}")
  set(run_dir "${work_dir}")
  if(arg_DIRECTORY)
    set(run_dir "${arg_DIRECTORY}")
  endif()
  get_filename_component(program "${program}" ABSOLUTE)
  set(environment "")
  set(note "")
  if(arg_LOADED AND arg_FORMAT STREQUAL "PE")
    file(COPY "${program}" "${arg_LIBRARY}" DESTINATION "${work_dir}")
    get_filename_component(name "${program}" NAME)
    set(program "${work_dir}/${name}")
    set(note "run beside ${arg_LIBRARY}, in ${work_dir}\n")
  elseif(arg_LOADED)
    get_filename_component(library "${arg_LIBRARY}" ABSOLUTE)
    get_filename_component(folder "${library}" DIRECTORY)
    # The loader's variables are for the program alone: an emulator, a
    # program of the host, is given them as its own -E NAME=VALUE.
    if(arg_EMULATOR)
      set(environment -E "LD_LIBRARY_PATH=${folder}")
      set(trace ${arg_EMULATOR} ${environment} -E LD_TRACE_LOADED_OBJECTS=1 "${program}")
    else()
      set(environment "LD_LIBRARY_PATH=${folder}")
      set(trace ${CMAKE_COMMAND} -E env ${environment} LD_TRACE_LOADED_OBJECTS=1 "${program}")
    endif()
    execute_process(COMMAND ${trace} RESULT_VARIABLE status OUTPUT_VARIABLE listed ERROR_VARIABLE err)
    handle_regex_escape(loaded "${arg_LOADED}")
    if(NOT listed MATCHES "[ \t]${loaded} => ([^ \n]*)")
      set(${out}_STATUS "no ${arg_LOADED}" PARENT_SCOPE)
      set(${out}_OUTPUT "the loader lists no ${arg_LOADED} for ${program} (status ${status}):\n${listed}${err}"
          PARENT_SCOPE)
      return()
    endif()
    file(REAL_PATH "${CMAKE_MATCH_1}" taken)
    file(REAL_PATH "${library}" wanted)
    if(NOT taken STREQUAL wanted)
      set(${out}_STATUS "another ${arg_LOADED}" PARENT_SCOPE)
      set(${out}_OUTPUT "the loader takes ${arg_LOADED} from ${CMAKE_MATCH_1}, not ${library}" PARENT_SCOPE)
      return()
    endif()
    set(note "the loader takes ${arg_LOADED} from ${library}\n")
  endif()
  if(arg_EMULATOR)
    set(command ${arg_EMULATOR} ${environment} "${program}" ${arg_ARGS})
  else()
    set(command "${program}" ${arg_ARGS})
  endif()
  # The run's own environment, and the loader's for the program; but the
  # emulator's, which takes its program's with -E.
  set(outer ${arg_ENVIRONMENT})
  if(NOT arg_EMULATOR)
    list(APPEND outer ${environment})
  endif()
  if(outer)
    set(command ${CMAKE_COMMAND} -E env ${outer} ${arg_RUN} ${command})
  else()
    set(command ${arg_RUN} ${command})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${run_dir}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(${out}_STATUS "${status}" PARENT_SCOPE)
  list(JOIN command " " shown)
  set(${out}_OUTPUT "${note}${shown}: status ${status}\n${o}${e}" PARENT_SCOPE)
endfunction()
