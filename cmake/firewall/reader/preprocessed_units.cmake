# A unit as the preprocessor leaves it (the output of g++ or clang -E), for
# the readers that read its user code and the layouts that rewrite it: the
# unit with the system's headers left out, the file and line that an offset
# of it comes from, and a rewrite of some of its user code spliced back into
# the whole. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/list_text.cmake")

# Sets, in the caller's scope, <p>_TEXT to the preprocessed unit in the
# variable <text_var>, with the text of the system's headers (what follows
# a line marker flagged 3, up to the next marker) and their markers left
# out: a piece of user code opens with its own marker, so every offset of it
# in <p>_TEXT has its file and line (handle_cpp_origin()), and the user code
# reads as it does in the unit, without the hundreds of markers of the
# standard library's headers for each reader to walk.
# With CHUNKS, <p>_CHUNKS lists, for each run of user code,
# "COMPACT:WHOLE:LENGTH", its offset in <p>_TEXT, its offset in the unit
# and its length, for handle_cpp_whole_offset().
function(handle_cpp_compact text_var p)
  set(text "${${text_var}}")
  # Pieces start at the unit's start and at each line marker. Each is
  # opened with a mark, a character that C++ text does not hold, so that
  # one expression drops every system piece, marker and text, up to the
  # next mark; a text that holds it is walked a piece at a time.
  string(ASCII 31 mark)
  string(FIND "${text}" "${mark}" held)
  if(NOT held EQUAL -1)
    _handle_cpp_compact_pieces(text compact chunks)
    set(${p}_TEXT "${compact}" PARENT_SCOPE)
    set(${p}_CHUNKS "${chunks}" PARENT_SCOPE)
    return()
  endif()
  set(system "# [0-9]+ \"[^\n]*\"([0-9 ]* )?3( [0-9 ]*)?\n")
  string(REGEX REPLACE "\n(# [0-9]+ \")" "\n${mark}\\1" marked "${mark}${text}")
  string(REGEX REPLACE "${mark}${system}[^${mark}]*" "" marked "${marked}")
  string(REPLACE "${mark}" "" compact "${marked}")
  set(${p}_TEXT "${compact}" PARENT_SCOPE)
  if(NOT "CHUNKS" IN_LIST ARGN)
    return()
  endif()
  # Each user piece is where it first opens a line after the one before it:
  # a system piece opens with a marker flagged 3, which no user piece's
  # marker is, and holds no marker, at a line's start, but its own.
  set(chunks "")
  handle_list_encode(marked "${marked}")
  string(REPLACE "${mark}" ";" pieces "${marked}")
  list(POP_FRONT pieces)
  set(at_start TRUE)
  if(text STREQUAL "" OR text MATCHES "^${system}")
    set(at_start FALSE)
  endif()
  set(rest "${text}")
  set(at 0)
  set(whole 0)
  foreach(piece IN LISTS pieces)
    handle_list_decode(piece "${piece}")
    string(LENGTH "${piece}" length)
    if(at_start)
      set(found 0)
      set(at_start FALSE)
    else()
      string(FIND "${rest}" "\n${piece}" found)
      if(found EQUAL -1)
        message(FATAL_ERROR "handle_cpp_compact: a piece of user code is not where the unit holds it")
      endif()
      math(EXPR found "${found} + 1")
    endif()
    math(EXPR begin "${whole} + ${found}")
    list(APPEND chunks "${at}:${begin}:${length}")
    math(EXPR at "${at} + ${length}")
    # The rest from the piece's last character, the newline that the next
    # piece's marker follows.
    math(EXPR cut "${found} + ${length} - 1")
    string(SUBSTRING "${rest}" ${cut} -1 rest)
    math(EXPR whole "${begin} + ${length} - 1")
  endforeach()
  set(${p}_CHUNKS "${chunks}" PARENT_SCOPE)
endfunction()

# For handle_cpp_compact(): sets <compact_var> and <chunks_var> from the
# text in <text_var>, walked a piece at a time.
function(_handle_cpp_compact_pieces text_var compact_var chunks_var)
  # Pieces that each start at a line marker, the first at the unit's start.
  handle_list_encode(encoded "${${text_var}}")
  string(REGEX REPLACE "\n(# [0-9]+ \")" "\n;\\1" encoded "${encoded}")
  set(compact "")
  set(chunks "")
  set(at 0)
  set(whole 0)
  foreach(piece IN LISTS encoded)
    handle_list_decode(piece "${piece}")
    string(LENGTH "${piece}" length)
    set(user TRUE)
    if(piece MATCHES "^# [0-9]+ \"[^\n]*\"([0-9 ]*)\n")
      if(" ${CMAKE_MATCH_1} " MATCHES " 3 ")
        # The system's text, and its marker: the next piece opens with a
        # marker of its own.
        set(user FALSE)
        set(piece "")
      endif()
    endif()
    if(user)
      list(APPEND chunks "${at}:${whole}:${length}")
    endif()
    string(APPEND compact "${piece}")
    string(LENGTH "${piece}" kept)
    math(EXPR at "${at} + ${kept}")
    math(EXPR whole "${whole} + ${length}")
  endforeach()
  set(${compact_var} "${compact}" PARENT_SCOPE)
  set(${chunks_var} "${chunks}" PARENT_SCOPE)
endfunction()

# Sets <var> to the headers that the compact text in <text_var>
# (handle_cpp_compact()) reads, by its line markers, in the order in which
# they first appear: not the unit itself, the first file, nor the names of
# no file (<built-in>, <command-line>, the working folder, FOLDER//).
function(handle_cpp_user_files text_var var)
  string(REGEX MATCHALL "(^|\n)# [0-9]+ \"[^\n]*\"" markers "${${text_var}}")
  set(first "")
  set(files "")
  foreach(marker IN LISTS markers)
    string(REGEX REPLACE "^\n?# [0-9]+ \"(.*)\"$" "\\1" file "${marker}")
    if(first STREQUAL "")
      set(first "${file}")
    elseif(NOT file STREQUAL first AND NOT file MATCHES "^<|//$")
      list(APPEND files "${file}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

# Sets <var> to the offset in the whole unit of the offset <offset> of a
# compact text whose chunks are <chunks> (handle_cpp_compact()), or to -1
# where it lies in no run of user code.
function(handle_cpp_whole_offset chunks offset var)
  foreach(chunk IN LISTS chunks)
    string(REPLACE ":" ";" chunk "${chunk}")
    list(GET chunk 0 at)
    list(GET chunk 1 whole)
    list(GET chunk 2 length)
    math(EXPR end "${at} + ${length}")
    if(offset GREATER_EQUAL at AND offset LESS_EQUAL end)
      math(EXPR result "${whole} + ${offset} - ${at}")
      set(${var} ${result} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} -1 PARENT_SCOPE)
endfunction()

# Sets <file_var> and <line_var> to the file and the line that the offset
# <offset> of the preprocessed text in <text_var> comes from, as its last
# line marker before it says; both empty where no marker comes before it.
function(handle_cpp_origin text_var offset file_var line_var)
  string(SUBSTRING "${${text_var}}" 0 ${offset} before)
  set(${file_var} "" PARENT_SCOPE)
  set(${line_var} "" PARENT_SCOPE)
  set(cut "${before}")
  while(TRUE)
    string(FIND "${cut}" "\n# " at REVERSE)
    if(at LESS 0)
      if(NOT cut MATCHES "^# [0-9]+ \"")
        return()
      endif()
      set(at 0)
    else()
      math(EXPR at "${at} + 1")
    endif()
    string(SUBSTRING "${cut}" ${at} -1 tail)
    if(tail MATCHES "^# ([0-9]+) \"([^\"]*)\"[^\n]*\n")
      string(LENGTH "${CMAKE_MATCH_0}" head)
      set(line ${CMAKE_MATCH_1})
      set(file "${CMAKE_MATCH_2}")
      string(SUBSTRING "${tail}" ${head} -1 after)
      string(REGEX REPLACE "[^\n]" "" newlines "${after}")
      string(LENGTH "${newlines}" n)
      math(EXPR line "${line} + ${n}")
      set(${file_var} "${file}" PARENT_SCOPE)
      set(${line_var} ${line} PARENT_SCOPE)
      return()
    endif()
    if(at EQUAL 0)
      return()
    endif()
    math(EXPR at "${at} - 1")
    string(SUBSTRING "${cut}" 0 ${at} cut)
  endwhile()
endfunction()

# Sets <out_var> to the whole unit in <whole_var> with the spans of its
# user code that the compact text with chunks <chunks> rewrites replaced:
# ARGN are "BEGIN:END:VARIABLE", the span [BEGIN, END) of the compact text
# and the variable that holds its new text, spans that do not overlap.
# Stops where a span leaves the user code.
function(handle_cpp_splice whole_var chunks out_var)
  set(edits "")
  foreach(edit IN LISTS ARGN)
    string(REPLACE ":" ";" edit "${edit}")
    list(GET edit 0 b)
    list(GET edit 1 e)
    list(GET edit 2 v)
    handle_cpp_whole_offset("${chunks}" ${b} wb)
    handle_cpp_whole_offset("${chunks}" ${e} we)
    math(EXPR span "${e} - ${b}")
    math(EXPR whole_span "${we} - ${wb}")
    if(wb LESS 0 OR we LESS 0 OR NOT span EQUAL whole_span)
      message(FATAL_ERROR "handle_cpp_splice: the span [${b}, ${e}) is not all user code of one run")
    endif()
    # Sorted by their place: the offset padded to a fixed width.
    string(LENGTH "${wb}" digits)
    math(EXPR pad "12 - ${digits}")
    string(REPEAT "0" ${pad} zeros)
    list(APPEND edits "${zeros}${wb}:${we}:${v}")
  endforeach()
  list(SORT edits)
  set(result "")
  set(cursor 0)
  foreach(edit IN LISTS edits)
    string(REPLACE ":" ";" edit "${edit}")
    list(GET edit 0 b)
    list(GET edit 1 e)
    list(GET edit 2 v)
    math(EXPR b "${b}")
    if(b LESS cursor)
      message(FATAL_ERROR "handle_cpp_splice: two spans overlap at ${b}")
    endif()
    math(EXPR n "${b} - ${cursor}")
    string(SUBSTRING "${${whole_var}}" ${cursor} ${n} piece)
    string(APPEND result "${piece}${${v}}")
    set(cursor ${e})
  endforeach()
  string(SUBSTRING "${${whole_var}}" ${cursor} -1 piece)
  string(APPEND result "${piece}")
  set(${out_var} "${result}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
