# The command blocks of README.md and docs/, for CI (handle_doc_blocks in
# cmake/scripts/doc_blocks.cmake reads their markers):
# - with -DPAGE=FILE -DNAME=NAME -DOUT=FILE, writes the commands of the block
#   of PAGE marked `<!-- run by NAME -->` into OUT, for .ci/run to run;
# - without, checks the pages: every fenced block with a language (sh, bat,
#   cmake, cpp, meson...) but `text` has a marker, a block without a
#   language being text or a picture; every `run by NAME` names a test that
#   tests/ or bench/ registers by that name, or is named whole, in quotes, in
#   their scripts (a test registered in a loop, release.${kind}, names the
#   blocks that it runs), or, as ci.STEP, is a step of .ci/run that reads
#   it; and every `not run:` says why.
#
# usage: cmake [-DPAGE=README.md -DNAME=ci.run_command -DOUT=FILE] -P .ci/doc-blocks.cmake
cmake_minimum_required(VERSION 3.25)
set(top "${CMAKE_CURRENT_LIST_DIR}/..")
include("${top}/cmake/scripts/doc_blocks.cmake")

if(DEFINED NAME)
  handle_doc_block_run_by("${PAGE}" "${NAME}" commands)
  file(WRITE "${OUT}" "${commands}")
  return()
endif()

# What registers tests, what the tests run and what runs CI's steps, to find
# the names in.
file(GLOB_RECURSE registering "${top}/tests/*CMakeLists.txt" "${top}/bench/*CMakeLists.txt")
file(GLOB_RECURSE scripts "${top}/tests/*.cmake" "${top}/tests/*.sh" "${top}/bench/*.cmake" "${top}/bench/*.sh")
foreach(kind IN ITEMS registering scripts)
  set(${kind}_text "")
  foreach(file IN LISTS ${kind})
    file(READ "${file}" text)
    string(APPEND ${kind}_text "${text}")
  endforeach()
endforeach()
file(READ "${top}/.ci/run" ci)

file(GLOB pages RELATIVE "${top}" "${top}/docs/*.md")
set(failures "")
foreach(page IN ITEMS README.md ${pages})
  handle_doc_blocks("${top}/${page}" block)
  set(names "")
  foreach(i IN LISTS block_indexes)
    set(kind "${block_kind_${i}}")
    set(what "${block_what_${i}}")
    set(where "${page}, block ${i} (```${block_lang_${i}})")
    if(kind STREQUAL "" AND NOT block_lang_${i} MATCHES "^(text)?$")
      list(APPEND failures "${where}: no marker says which test runs or builds it, or why none does")
    elseif(kind STREQUAL "run by")
      if(what IN_LIST names)
        list(APPEND failures "${where}: a second block run by ${what}")
      endif()
      list(APPEND names "${what}")
      # The test's name is the first word; a test that runs several blocks
      # tells them apart by the rest.
      string(REGEX MATCH "^[^ ]+" test "${what}")
      if(test MATCHES "^ci\\.")
        string(FIND "${ci}" "${what}" at)
        set(reader ".ci/run")
      else()
        string(FIND "${registering_text}" "${test} " at)
        if(at EQUAL -1)
          string(FIND "${scripts_text}" "\"${what}\"" at)
        endif()
        set(reader "tests/ and bench/")
      endif()
      if(at EQUAL -1)
        list(APPEND failures "${where}: run by '${what}', which ${reader} does not name")
      endif()
    elseif(kind STREQUAL "not run:" AND what STREQUAL "")
      list(APPEND failures "${where}: not run, without saying why")
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "every command block of README.md and docs/ is run, built, or says why not")
