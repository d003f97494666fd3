# The macro that marks a library's class for export, as its header is
# written and as a client's preprocessor expands it: what the call on a
# class is told as EXPORT_MACRO. include() it.
include_guard(GLOBAL)

# Attributes and alignment that a class's head may hold around its macros.
set(_handle_head_extras "(\\[\\[([^]]|\\][^]])*\\]\\][ \t\r\n]*|alignas[ \t\r\n]*\\([^()]*\\)[ \t\r\n]*)*")
# The words in upper case of a head, each followed by spaces and extras.
set(_handle_head_words "(([A-Z][A-Z0-9_]*[ \t\r\n]+${_handle_head_extras})+)")

# Sets `var` to the words in upper case of the head text `words` (the words
# and attributes between a class-key and its name), attributes aside.
function(_handle_firewall_words_of words var)
  string(REGEX REPLACE "\\[\\[([^]]|\\][^]])*\\]\\]|alignas[ \t\r\n]*\\([^()]*\\)" " " words "${words}")
  string(REGEX MATCHALL "[A-Z][A-Z0-9_]*" words "${words}")
  set(${var} "${words}" PARENT_SCOPE)
endfunction()

# Sets `var` to the words that may be the export macro of the classes of the
# header files `headers`, as written: each word in upper case that stands in
# a class's head, and each that ends in _EXPORT; the words that
# handle_firewall_read_headers() is to EXPAND.
function(handle_firewall_macro_candidates headers var)
  set(candidates "")
  foreach(header IN LISTS headers)
    file(READ "${header}" text)
    string(REGEX MATCHALL "(class|struct)[ \t\r\n]+${_handle_head_extras}${_handle_head_words}[A-Za-z_]" heads "${text}")
    foreach(head IN LISTS heads)
      string(REGEX REPLACE "^(class|struct)|[A-Za-z_]$" "" head "${head}")
      _handle_firewall_words_of("${head}" words)
      list(APPEND candidates ${words})
    endforeach()
    string(REGEX MATCHALL "[A-Za-z0-9_]*_EXPORT[A-Za-z0-9_]*" words "${text}")
    foreach(word IN LISTS words)
      if(word MATCHES "^[A-Z][A-Z0-9_]*_EXPORT$")
        list(APPEND candidates "${word}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES candidates)
  set(${var} "${candidates}" PARENT_SCOPE)
endfunction()

# Sets `var` to TRUE where `word` marks export as a client's preprocessor
# expands it, by `expansions`, the prefix of handle_firewall_read_headers()'s
# <out>_EXPANDED and <out>_EXPANSION_<word>: to a visibility("default")
# attribute or a dllexport or dllimport declspec, not to nothing or a
# deprecated attribute. Where the headers were not expanded ("" or
# <expansions>_EXPANDED false), every word is taken to mark export.
function(handle_firewall_marks_export expansions word var)
  set(marks TRUE)
  if(expansions AND ${expansions}_EXPANDED)
    set(marks FALSE)
    set(expansion "${${expansions}_EXPANSION_${word}}")
    if(expansion MATCHES "visibility[ \t]*\\([ \t]*\"default\"|__declspec[ \t]*\\([ \t]*dll(ex|im)port")
      set(marks TRUE)
    endif()
  endif()
  set(${var} ${marks} PARENT_SCOPE)
endfunction()

# Sets <expansions>_EXPANDED to FALSE, in the caller's scope, where none of
# `words` marks export as <expansions> says: in a build whose every macro
# expands to nothing, as a static one's do, the words are taken as written,
# as where the headers were not expanded, so that the report names the macro.
function(handle_firewall_expansions_that_mark expansions words)
  if(NOT ${expansions}_EXPANDED)
    return()
  endif()
  foreach(word IN LISTS words)
    handle_firewall_marks_export("${expansions}" "${word}" marks)
    if(marks)
      return()
    endif()
  endforeach()
  set(${expansions}_EXPANDED FALSE PARENT_SCOPE)
endfunction()

# Sets `var` to the word in upper case, in the head of the class `name` in
# the header file `header`, between the class-key and the name, attributes
# aside (`class [[nodiscard]] GFX_API Fence`), that marks export as
# `expansions` says (handle_firewall_marks_export()): of
# `class MYLIB_EXPORT MYLIB_DEPRECATED Widget`, MYLIB_EXPORT; the grammar lets
# only macros stand there. Where the headers were not expanded, the one word
# of a head that holds one. "" where none marks export: the class is not
# exported whole.
function(handle_firewall_head_macro header name expansions var)
  file(READ "${header}" text)
  set(${var} "" PARENT_SCOPE)
  if(NOT text MATCHES "(class|struct)[ \t\r\n]+${_handle_head_extras}${_handle_head_words}${name}[^A-Za-z0-9_;]")
    return()
  endif()
  _handle_firewall_words_of("${CMAKE_MATCH_4}" words)
  list(LENGTH words count)
  if(NOT (expansions AND ${expansions}_EXPANDED) AND NOT count EQUAL 1)
    return()
  endif()
  foreach(word IN LISTS words)
    handle_firewall_marks_export("${expansions}" "${word}" marks)
    if(marks)
      set(${var} "${word}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Sets `var` to the export macro of the class `name` in the header file
# `header`: the macro in its head (handle_firewall_head_macro), or else a
# word that ends in _EXPORT in the header, or else one of `known`, the
# macros in the heads of the library's other classes, that the header holds
# (a class whose every exported member it marks); each a word that marks
# export as `expansions` says. "" where there is none.
function(handle_firewall_export_of header name known expansions var)
  handle_firewall_head_macro("${header}" "${name}" "${expansions}" macro)
  file(READ "${header}" text)
  set(words "")
  if(macro STREQUAL "")
    string(REGEX MATCHALL "[A-Za-z0-9_]*_EXPORT[A-Za-z0-9_]*" words "${text}")
  endif()
  foreach(word IN LISTS words)
    handle_firewall_marks_export("${expansions}" "${word}" marks)
    if(macro STREQUAL "" AND marks AND word MATCHES "^[A-Z][A-Z0-9_]*_EXPORT$")
      set(macro "${word}")
    endif()
  endforeach()
  foreach(word IN LISTS known)
    if(macro STREQUAL "" AND text MATCHES "(^|[^A-Za-z0-9_])${word}([^A-Za-z0-9_]|$)")
      set(macro "${word}")
    endif()
  endforeach()
  set(${var} "${macro}" PARENT_SCOPE)
endfunction()
