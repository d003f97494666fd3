# The fenced blocks of a Markdown page, and the commands of a block run as a
# user would, for the tests that take their code or commands from a page and
# for .ci/; include() it.
include_guard(GLOBAL)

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
