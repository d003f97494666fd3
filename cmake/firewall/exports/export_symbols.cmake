# The symbols that the exports check reads: a shared library's exports, what
# each of its objects defines, and their names as c++filt demangles them.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/process.cmake")

# Sets `var` to the mangled names that `library` exports: ELF's dynamic
# symbol table, as `tool` (nm) lists what it defines, without a version
# (@VERSION), with `format` elf; a DLL's export table, as `tool` (objdump)
# prints it, with `format` pe.
function(handle_export_table format tool library var)
  if(format STREQUAL "pe")
    handle_run("${tool}" -p "${library}")
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(([ \t]*\\[ *[0-9]+\\] [^\n]*\n)*)" table "${out}")
    # Each line "[  N] NAME" as NAME: no bracket may stay in a list's element.
    string(REGEX REPLACE "[ \t]*\\[ *[0-9]+\\] ([^\n]*)\n" "\\1;" exported "${CMAKE_MATCH_1}")
  else()
    handle_run("${tool}" -D --defined-only "${library}")
    string(REGEX MATCHALL "[^\n]+" exported "${out}")
    list(TRANSFORM exported REPLACE "^[0-9a-fA-F]* +[A-Za-z] +([^@]*).*$" "\\1")
  endif()
  list(REMOVE_ITEM exported "")
  list(REMOVE_DUPLICATES exported)
  set(${var} "${exported}" PARENT_SCOPE)
endfunction()

# Sets `prefix`_N, for each object N (0, 1, ...) of the list `objects`, to
# the names that it defines, as `nm` lists them, the extra underscore of a
# 32-bit Windows object's dropped, and `prefix`_ALL to all of them, once each.
function(handle_export_object_symbols nm objects prefix)
  set(all "")
  set(n 0)
  foreach(object IN LISTS objects)
    handle_run("${nm}" --defined-only "${object}")
    string(REGEX MATCHALL "[^\n]+" defined "${out}")
    list(FILTER defined INCLUDE REGEX "^[0-9a-fA-F]* +[A-Za-z] +")
    list(TRANSFORM defined REPLACE "^[0-9a-fA-F]* +[A-Za-z] +" "")
    list(TRANSFORM defined REPLACE "^__Z" "_Z")
    list(REMOVE_ITEM defined "")
    set(${prefix}_${n} "${defined}" PARENT_SCOPE)
    list(APPEND all ${defined})
    math(EXPR n "${n} + 1")
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${prefix}_ALL "${all}" PARENT_SCOPE)
endfunction()

# Sets the variable `prefix`_SYMBOL, for each mangled SYMBOL in ARGN, to its
# name as `cxxfilt` demangles it (a ";" in it as ","), with the folder
# `work_dir` for its input.
function(handle_export_demangle cxxfilt work_dir prefix)
  string(REPLACE ";" "\n" symbols "${ARGN}")
  file(MAKE_DIRECTORY "${work_dir}")
  set(file "${work_dir}/symbols.txt")
  file(WRITE "${file}" "${symbols}\n")
  execute_process(COMMAND "${cxxfilt}" INPUT_FILE "${file}" OUTPUT_VARIABLE names RESULT_VARIABLE status)
  file(REMOVE "${file}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${cxxfilt} failed (${status})")
  endif()
  string(REPLACE ";" "," names "${names}")
  string(REPLACE "\n" ";" names "${names}")
  foreach(symbol name IN ZIP_LISTS ARGN names)
    set(${prefix}_${symbol} "${name}" PARENT_SCOPE)
  endforeach()
endfunction()
