# Where a file, as written, defines a record that the build reads through the
# preprocessor, for the checks that change the record in a copy of the
# file: a macro that opens the record's namespaces (LIB_BEGIN_NAMESPACE)
# leaves the definition written outside them, so that the record's name
# finds it only in the preprocessor's output. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/commands.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")

# Sets <out> to the name under which the text in <text_var> (the file
# `file`, as written) defines the record `name`: `name` itself where the
# text defines it so; else, where the compile command `args` (a unit's that
# reads `file`, encoded as handle_list_encode() does, run in `build_dir`)
# leaves a definition of `name` that comes from `file`, the name without
# the leading namespaces that the text leaves unwritten, under which the
# text defines a record whose body opens on that definition's line; `name`
# where neither, for the caller's reading to say that it is not there.
# `ii` is where the preprocessor's output is written.
function(handle_record_name_as_written text_var file name args build_dir ii out)
  set(${out} "${name}" PARENT_SCOPE)
  handle_read_record(${text_var} "${name}" written)
  if(written_FOUND)
    return()
  endif()
  handle_list_decode(args "${args}")
  handle_compile_parts("${args}" "${build_dir}" unit)
  handle_compile_command_as("${args}" "${unit_SOURCE}" "${ii}" PREPROCESS command)
  get_filename_component(folder "${ii}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND ${command} WORKING_DIRECTORY "${build_dir}" RESULT_VARIABLE status OUTPUT_QUIET
                  ERROR_QUIET)
  if(NOT status EQUAL 0)
    return()
  endif()
  file(READ "${ii}" whole)
  handle_cpp_compact(whole unit)
  handle_read_record(unit_TEXT "${name}" read)
  if(NOT read_FOUND)
    return()
  endif()
  handle_cpp_origin(unit_TEXT ${read_BODY_BEGIN} origin line)
  if(origin STREQUAL "" OR NOT EXISTS "${origin}")
    return()
  endif()
  if(NOT IS_ABSOLUTE "${origin}")
    get_filename_component(origin "${origin}" ABSOLUTE BASE_DIR "${build_dir}")
  endif()
  file(REAL_PATH "${origin}" origin)
  file(REAL_PATH "${file}" file)
  if(NOT origin STREQUAL file)
    return()
  endif()
  set(candidate "${name}")
  string(REGEX REPLACE "^::" "" candidate "${candidate}")
  while(candidate MATCHES "^[A-Za-z_][A-Za-z0-9_]*::(.+)$")
    set(candidate "${CMAKE_MATCH_1}")
    handle_read_record(${text_var} "${candidate}" written)
    if(written_FOUND)
      string(SUBSTRING "${${text_var}}" 0 ${written_BODY_BEGIN} before)
      string(REGEX REPLACE "[^\n]" "" newlines "${before}")
      string(LENGTH "${newlines}" written_line)
      math(EXPR written_line "${written_line} + 1")
      if(written_line EQUAL line)
        set(${out} "${candidate}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endwhile()
endfunction()
