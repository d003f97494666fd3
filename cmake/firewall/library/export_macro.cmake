# The macro that marks a library's class for export, as its header is
# written: what the call on a class is told as EXPORT_MACRO. include() it.
include_guard(GLOBAL)

# Attributes and alignment that a class's head may hold around its macro.
set(_handle_head_extras "(\\[\\[([^]]|\\][^]])*\\]\\][ \t\r\n]*|alignas[ \t\r\n]*\\([^()]*\\)[ \t\r\n]*)*")

# Sets `var` to the word in upper case that stands in the head of the class
# `name` in the header file `header`, between the class-key and the name,
# attributes aside (`class [[nodiscard]] GFX_API Fence`): the grammar lets
# only a macro stand there. "" where there is none.
function(handle_firewall_head_macro header name var)
  file(READ "${header}" text)
  set(${var} "" PARENT_SCOPE)
  set(extras "${_handle_head_extras}")
  if(text MATCHES "(class|struct)[ \t\r\n]+${extras}([A-Z][A-Z0-9_]*)[ \t\r\n]+${extras}${name}[^A-Za-z0-9_;]")
    set(${var} "${CMAKE_MATCH_4}" PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to the export macro of the class `name` in the header file
# `header` as it is written: the macro in its head (handle_firewall_head_macro),
# or else a word that ends in _EXPORT in the header, or else one of `known`,
# the macros in the heads of the library's other classes, that the header
# holds (a class whose every exported member it marks); "" where there is
# none.
function(handle_firewall_export_of header name known var)
  handle_firewall_head_macro("${header}" "${name}" macro)
  file(READ "${header}" text)
  if(macro STREQUAL "" AND text MATCHES "(^|[^A-Za-z0-9_])([A-Z][A-Z0-9_]*_EXPORT)([^A-Za-z0-9_]|$)")
    set(macro "${CMAKE_MATCH_2}")
  endif()
  foreach(word IN LISTS known)
    if(macro STREQUAL "" AND text MATCHES "(^|[^A-Za-z0-9_])${word}([^A-Za-z0-9_]|$)")
      set(macro "${word}")
    endif()
  endforeach()
  set(${var} "${macro}" PARENT_SCOPE)
endfunction()
