# Helpers for the test scripts that CMake runs with -P; include() it.

# Runs the command in ARGN and fails with all that it printed if it fails;
# sets `out` and `err` to what it wrote on standard output and error.
function(handle_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# For the scripts that write copies of the real Handle sources with one
# change: replaces `from` by `to` in the variable `var`, and fails, naming
# `what`, if `from` is not there, so that a change to the real sources cannot
# silently leave a copy unchanged.
function(handle_edit var what from to)
  string(FIND "${${var}}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${from}' not found")
  endif()
  string(REPLACE "${from}" "${to}" edited "${${var}}")
  set(${var} "${edited}" PARENT_SCOPE)
endfunction()

# Changes the record, `value` then `extra`, in the text of `var`, as a new
# version of it would: `reorder` puts `value` after `extra`, which keeps the
# record's size; `grow` adds an int field after them, which grows it. `what`
# names the text for handle_edit.
function(handle_change_record var what change)
  set(text "${${var}}")
  if(change STREQUAL "reorder")
    handle_edit(text "${what}" "  int value;\n" "")
    handle_edit(text "${what}" "  float extra;\n" "  float extra;\n  int value;\n")
  elseif(change STREQUAL "grow")
    handle_edit(text "${what}" "  float extra;\n" "  float extra;\n  int added;\n")
  else()
    message(FATAL_ERROR "handle_change_record: unknown change '${change}'")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Writes `text` to `file`, touching it only if it changes, so that what is
# built from it is rebuilt only when it must be.
function(handle_write_if_changed file text)
  file(WRITE "${file}.tmp" "${text}")
  file(COPY_FILE "${file}.tmp" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.tmp")
endfunction()

# Copies into `dest` what configures, builds and installs the system, and
# nothing of its tests: the top-level CMakeLists.txt, LICENSE, cmake/ and src/
# of SOURCE_DIR.
function(handle_copy_sources dest)
  file(MAKE_DIRECTORY "${dest}")
  file(COPY "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/LICENSE" "${SOURCE_DIR}/cmake" "${SOURCE_DIR}/src"
       DESTINATION "${dest}")
endfunction()

# Asks Ninja what it would do now in the build tree `build`: sets `units_var`
# to the sources it would compile, as the object files name them
# ("src/Handle.cpp" for .../handle.dir/src/Handle.cpp.o), and `plan_var` to
# the whole plan, one step a line. Its reasons are printed.
function(handle_ninja_plan ninja build units_var plan_var)
  handle_run("${ninja}" -C "${build}" -n -d explain)
  message(STATUS "ninja -n -d explain:\n${err}${out}")
  string(REGEX MATCHALL "Building CXX object [^\n]*\\.dir/[^\n ]*\\.o" steps "${out}")
  list(TRANSFORM steps REPLACE "^.*\\.dir/(.*)\\.o$" "\\1")
  set(${units_var} "${steps}" PARENT_SCOPE)
  set(${plan_var} "${out}" PARENT_SCOPE)
endfunction()

# Sets `out_var` to the files under `tree`, relative to it, sorted; symbolic
# links count as files.
function(handle_files_of tree out_var)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
  list(SORT files)
  set(${out_var} "${files}" PARENT_SCOPE)
endfunction()

# Sets `var` to the options that configure another build of this project the
# way the test's own build is configured, from what handle_add_build_test
# passes the script: GENERATOR, MAKE_PROGRAM, CXX, CXX_STANDARD and TOOLCHAIN,
# each where it is set.
function(handle_configure_options var)
  set(options "")
  if(GENERATOR)
    list(APPEND options -G "${GENERATOR}")
  endif()
  # Each script variable, and the cache variable that it sets.
  foreach(setting MAKE_PROGRAM=CMAKE_MAKE_PROGRAM CXX=CMAKE_CXX_COMPILER CXX_STANDARD=HANDLE_CXX_STANDARD
                  TOOLCHAIN=CMAKE_TOOLCHAIN_FILE)
    string(REPLACE "=" ";" setting "${setting}")
    list(GET setting 0 given)
    list(GET setting 1 cache_variable)
    if(${given})
      list(APPEND options "-D${cache_variable}=${${given}}")
    endif()
  endforeach()
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# Adds the link flags in ARGN to every build that the script configures from
# here on, after those of its toolchain file: through LDFLAGS, which CMake
# appends to them, where a CMAKE_<TYPE>_LINKER_FLAGS on the command line would
# replace them (and with them the folders that clang's toolchain links from).
function(handle_add_link_flags)
  list(JOIN ARGN " " flags)
  set(ENV{LDFLAGS} "$ENV{LDFLAGS} ${flags}")
endfunction()

# Sets `var` to the options of handle_configure_options less this project's
# own settings (-DHANDLE_...), for a project that uses this one, as a package
# or a subproject: it builds with the same compiler, toolchain and generator,
# and a setting of this project's could only reach, and change, the copy it
# takes in.
function(handle_consumer_options var)
  handle_configure_options(options)
  list(FILTER options EXCLUDE REGEX "^-DHANDLE_")
  set(${var} "${options}" PARENT_SCOPE)
endfunction()

# Configures the CMake project in `source` into the build folder `build` with
# exactly the options in OPTIONS, builds it and, given PREFIX, installs it
# there. Fails with all that a step printed if it fails; sets `out` to what
# the last step printed.
function(handle_build_project source build)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "OPTIONS")
  handle_run(${CMAKE_COMMAND} -S "${source}" -B "${build}" ${arg_OPTIONS})
  handle_run(${CMAKE_COMMAND} --build "${build}")
  if(DEFINED arg_PREFIX)
    handle_run(${CMAKE_COMMAND} --install "${build}" --prefix "${arg_PREFIX}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Configures a copy of this project in `source` into the build folder `build`
# with the options of handle_configure_options and the further options in
# OPTIONS, builds it and, given PREFIX, installs it there, as
# handle_build_project does, failing and setting `out` as it does.
function(handle_build_copy source build)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "OPTIONS")
  handle_configure_options(options)
  set(install "")
  if(DEFINED arg_PREFIX)
    set(install PREFIX "${arg_PREFIX}")
  endif()
  handle_build_project("${source}" "${build}" ${install} OPTIONS ${options} ${arg_OPTIONS})
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Fails if a file of `tree` in the list `files` (relative to `tree`) holds a
# name of the machine that built it: the path of the sources, SOURCE_DIR, or
# of the test's folder, WORK_DIR, where it builds and installs, or the name of
# the host or of the user where a path or an embedded identity would hold it
# (`/home/NAME/`, `C:\Users\NAME`, `~NAME`, `NAME@HOST`), and where it is long
# enough (four characters) to be told apart from a part of a path. The name
# alone is an ordinary word: a comment may say "its user". The check is about
# what this project builds: the files named after NOT_BUILT are a
# toolchain's own, installed as they came (the mingw-w64 runtime DLLs), whose
# bytes may hold any word, and are left out.
function(handle_expect_no_machine_names tree files)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NOT_BUILT")
  set(patterns "")
  foreach(path IN ITEMS "${SOURCE_DIR}" "${WORK_DIR}")
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" path "${path}")
    list(APPEND patterns "${path}")
  endforeach()
  cmake_host_system_information(RESULT host QUERY HOSTNAME)
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(word "A-Za-z0-9_.-")
  foreach(name IN ITEMS "${host}" "${user}")
    if(name MATCHES "^[A-Za-z0-9_-][A-Za-z0-9_-][A-Za-z0-9_-][A-Za-z0-9_-]+$")
      list(APPEND patterns "[/\\\\~]${name}([^${word}]|$)" "(^|[^${word}])${name}@" "@${name}([^${word}]|$)")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES patterns)
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    if(name IN_LIST arg_NOT_BUILT)
      message(STATUS "not built by this project, so not searched for this machine's names: ${file}")
      continue()
    endif()
    if(IS_SYMLINK "${tree}/${file}")
      continue()
    endif()
    foreach(pattern IN LISTS patterns)
      file(STRINGS "${tree}/${file}" hits REGEX "${pattern}")
      if(hits)
        message(FATAL_ERROR "installed ${file} holds a name of this machine, '${pattern}': ${hits}")
      endif()
    endforeach()
  endforeach()
endfunction()

# The fenced blocks of a Markdown page, and the markers that say what a test
# does with each: an HTML comment, which the page does not show, on the line
# right before the block's opening fence:
#   <!-- compiled as PATH [and PATH...] -->
#       the block is each file PATH of a project that the page's test builds;
#   <!-- fails to compile as NAME.cpp -->
#       the block is a unit that the page's test requires not to compile;
#   <!-- run by NAME -->
#       the block holds commands that the test NAME runs as written, one
#       after the other, the first failure failing it (ci.STEP: that step of
#       .ci/run);
#   <!-- not run: REASON -->
#       commands that no test runs, and why: the network that they need,
#       say, and the test that covers what they do.
# Sets `${prefix}_indexes` to the list of the fenced blocks' numbers, 0, 1 ...
# (empty for a page without blocks) and, for each number I,
# `${prefix}_kind_I` to the marker's kind ("compiled as", "fails to compile
# as", "run by", "not run:", or empty for a block without a marker),
# `${prefix}_what_I` to the rest of the marker, `${prefix}_lang_I` to the
# fence's language and `${prefix}_text_I` to the block. Fails when the page
# has a marker that no block follows, or a block that is never closed.
function(handle_doc_blocks page prefix)
  file(READ "${page}" rest)
  set(kinds "compiled as|fails to compile as|run by|not run:")
  string(REGEX MATCHALL "<!-- (${kinds}) " markers "${rest}")
  list(LENGTH markers unused_markers)
  set(rest "\n${rest}")
  set(count 0)
  set(indexes "")
  while(TRUE)
    string(FIND "${rest}" "\n```" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(FIND "${before}" "\n" line_start REVERSE)
    math(EXPR line_start "${line_start} + 1")
    string(SUBSTRING "${before}" ${line_start} -1 line_before)
    math(EXPR at "${at} + 4")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(REGEX MATCH "^[^\n]*\n" opening "${rest}")
    string(LENGTH "${opening}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    set(rest "\n${rest}")
    string(FIND "${rest}" "\n```" end)
    if(end EQUAL -1 OR NOT opening)
      message(FATAL_ERROR "${page}: the block that opens with '```${opening}' is never closed")
    endif()
    # The text from after the opening line to the closing fence's line, with
    # its last line end.
    string(SUBSTRING "${rest}" 1 ${end} text)
    # Past the closing fence's line.
    math(EXPR end "${end} + 4")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(FIND "${rest}" "\n" line_end)
    if(line_end EQUAL -1)
      set(rest "")
    else()
      string(SUBSTRING "${rest}" ${line_end} -1 rest)
    endif()
    set(kind "")
    set(what "")
    if(line_before MATCHES "^<!-- (${kinds}) (.*) -->$")
      set(kind "${CMAKE_MATCH_1}")
      set(what "${CMAKE_MATCH_2}")
      math(EXPR unused_markers "${unused_markers} - 1")
    endif()
    string(STRIP "${opening}" lang)
    set(${prefix}_kind_${count} "${kind}" PARENT_SCOPE)
    set(${prefix}_what_${count} "${what}" PARENT_SCOPE)
    set(${prefix}_lang_${count} "${lang}" PARENT_SCOPE)
    set(${prefix}_text_${count} "${text}" PARENT_SCOPE)
    list(APPEND indexes ${count})
    math(EXPR count "${count} + 1")
  endwhile()
  if(NOT unused_markers EQUAL 0)
    message(FATAL_ERROR "${page}: ${unused_markers} of its markers are not right before a fenced block")
  endif()
  set(${prefix}_indexes "${indexes}" PARENT_SCOPE)
endfunction()

# Sets `var` to the text of the one block of `page` marked `<!-- run by NAME -->`,
# and `${var}_lang` to its fence's language; fails if the page has none, or
# more than one.
function(handle_doc_block_run_by page name var)
  handle_doc_blocks("${page}" block)
  set(found "")
  foreach(i IN LISTS block_indexes)
    if(block_kind_${i} STREQUAL "run by" AND block_what_${i} STREQUAL name)
      list(APPEND found ${i})
    endif()
  endforeach()
  list(LENGTH found count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${page}: ${count} blocks are marked 'run by ${name}', not one")
  endif()
  set(${var} "${block_text_${found}}" PARENT_SCOPE)
  set(${var}_lang "${block_lang_${found}}" PARENT_SCOPE)
endfunction()

# Runs the commands of the block of `page` marked `<!-- run by NAME -->` as a
# user who types them in would, in the folder `dir`, and fails with all that
# they printed if one fails. The block is written into `dir` first, named
# after NAME. A `sh` block runs with `sh -e`, with the environment settings
# (VAR=VALUE, --unset=VAR) in ENV. A `bat` block is a batch file, with CR LF
# line ends, that `cmd /c` runs under LAUNCHER (wine-run.sh and its
# arguments) in `dir`, which is the folder WINDOWS_DIR on the Windows side,
# without echoing the commands, so that what they print is all of the
# output; since cmd goes on after a failed line, each line is followed by a
# check of its status, which ends the batch with it. REPLACE FROM TO puts
# the name of the file that this build made, TO, where the page names
# another build's, FROM; more pairs may follow, replaced in their order. The lines in AFTER, the test's own checks, run
# right after the block's, in the same shell or batch file. Sets `out` to
# what the commands wrote on standard output.
function(handle_run_doc_block page name dir)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "WINDOWS_DIR" "ENV;LAUNCHER;REPLACE;AFTER")
  handle_doc_block_run_by("${page}" "${name}" commands)
  set(lang "${commands_lang}")
  list(LENGTH arg_REPLACE count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "handle_run_doc_block: REPLACE takes pairs FROM TO, not: ${arg_REPLACE}")
  endif()
  while(arg_REPLACE)
    list(POP_FRONT arg_REPLACE from to)
    string(REPLACE "${from}" "${to}" commands "${commands}")
  endwhile()
  foreach(line IN LISTS arg_AFTER)
    string(APPEND commands "${line}\n")
  endforeach()
  string(MAKE_C_IDENTIFIER "${name}" file)
  file(MAKE_DIRECTORY "${dir}")
  message(STATUS "${page}, run by ${name}, in ${dir}:\n${commands}")
  if(lang STREQUAL "sh")
    file(WRITE "${dir}/${file}.sh" "${commands}")
    set(run ${CMAKE_COMMAND} -E env ${arg_ENV} sh -e "${dir}/${file}.sh")
  elseif(lang STREQUAL "bat")
    string(REPLACE "\n" "\r\n@if errorlevel 1 exit /b %errorlevel%\r\n" batch "${commands}")
    file(WRITE "${dir}/${file}.bat" "@echo off\r\ncd /d \"${arg_WINDOWS_DIR}\"\r\n${batch}")
    set(run ${arg_LAUNCHER} cmd /c "${arg_WINDOWS_DIR}\\${file}.bat")
  else()
    message(FATAL_ERROR "${page}: the block run by ${name} is '${lang}', not sh or bat")
  endif()
  execute_process(COMMAND ${run} WORKING_DIRECTORY "${dir}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${page}: the commands run by ${name} failed (${status}):\n${commands}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()
