# The definition of a C++ record (a struct or class that holds only data
# members, the hidden record of a class) read from the text of an
# implementation unit, by reading its definition rather than by matching
# lines: where it is, on which line, its fields and their names, or why it
# cannot be read. include() it.
#
# <prefix>_FIELDS holds one element per member declaration, escaped as
# handle_record_encode() does (cpp_text.cmake). A field is the declaration as
# written, comments removed and whitespace outside literals collapsed to one
# space.
#
# Known limits: a declarator with its own parentheses (a function pointer,
# "int (&r)[3]") counts as a function; in an initialiser, "<" after a name is
# taken for a template bracket, so "int a = x < y, b;" loses "b".

include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/cpp_text.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_members.cmake")

# Reads record <name> from the text in variable <text_var> and sets
# <prefix>_FOUND, _LINE, _ERROR, _KEYWORD, _FIELDS (escaped, see top),
# _NAMES, _ACCESS (public, private or protected, a field each), _LABELLED
# (whether the body writes an access specifier), and _BODY_BEGIN/_BODY_END
# (byte offsets of the text between the braces) in the caller's scope.
function(handle_read_record _hrr_text_var _hrr_name _hrr_prefix)
  set(text "${${_hrr_text_var}}")
  set(name "${_hrr_name}")
  set(p "${_hrr_prefix}")
  if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "handle_read_record: '${name}' is not a record name")
  endif()
  foreach(v FOUND LINE ERROR KEYWORD FIELDS NAMES BODY_BEGIN BODY_END)
    set(${p}_${v} "" PARENT_SCOPE)
  endforeach()
  set(${p}_FOUND FALSE PARENT_SCOPE)

  handle_cpp_mask("${text}" masked plain)

  # Candidate heads: "[word] struct|class [alignas(..)|[[..]]] [A::B::]NAME
  # [final] [: bases] {". The one character ahead keeps "mystruct" from
  # counting; the leading newline lets a head start the text.
  set(ws "[ \t\r\n]")
  set(id "[A-Za-z_][A-Za-z0-9_]*")
  set(attr "(alignas${ws}*\\(([^()]|\\([^()]*\\))*\\)|\\[\\[[^]]*\\]\\])${ws}*")
  set(lead_re "^[^A-Za-z0-9_](${id}${ws}+)?(struct|class)")
  string(REGEX MATCHALL
    "[^A-Za-z0-9_](${id}${ws}+)?(struct|class)${ws}+(${attr})*(::${ws}*)?(${id}${ws}*::${ws}*)*${name}${ws}*(final${ws}*)?(:[^:{;][^{;]*)?{"
    heads "\n${masked}")
  set(search "\n${masked}")
  set(offset -1)
  set(defs "")
  foreach(h IN LISTS heads)
    string(FIND "${search}" "${h}" at)
    string(LENGTH "${h}" hl)
    string(REGEX MATCH "${lead_re}" lead "${h}")
    set(word "${CMAKE_MATCH_1}")
    set(kw "${CMAKE_MATCH_2}")
    string(LENGTH "${lead}" ll)
    string(LENGTH "${kw}" kl)
    math(EXPR kw_pos "${offset} + ${at} + ${ll} - ${kl}")
    math(EXPR brace "${offset} + ${at} + ${hl} - 1")
    math(EXPR cut "${at} + ${hl}")
    string(SUBSTRING "${search}" ${cut} -1 search)
    math(EXPR offset "${offset} + ${cut}")
    if(NOT word MATCHES "^enum${ws}")   # "enum class NAME {" is no record
      list(APPEND defs "${kw_pos}:${brace}:${kw}")
    endif()
  endforeach()
  list(LENGTH defs ndefs)
  if(ndefs EQUAL 0)
    return()
  endif()
  list(GET defs 0 def)
  string(REPLACE ":" ";" def "${def}")
  list(GET def 0 kw_pos)
  list(GET def 1 brace)
  list(GET def 2 kw)
  handle_cpp_line("${plain}" ${kw_pos} line)
  set(${p}_FOUND TRUE PARENT_SCOPE)
  set(${p}_LINE ${line} PARENT_SCOPE)
  set(${p}_KEYWORD ${kw} PARENT_SCOPE)
  if(ndefs GREATER 1)
    list(GET defs 1 again)
    string(REGEX MATCH "^[0-9]+" again "${again}")
    handle_cpp_line("${plain}" ${again} again)
    set(${p}_ERROR "${again}: record '${name}' is defined more than once (first on line ${line})" PARENT_SCOPE)
    return()
  endif()

  # Split the body at ";" outside () and {} up to the closing brace.
  math(EXPR begin "${brace} + 1")
  string(SUBSTRING "${masked}" ${begin} -1 rest)
  set(pos ${begin})
  set(depth 0)
  set(start ${begin})
  set(bounds "")    # start:end of each member, ";" excluded
  set(end -1)
  while(NOT rest STREQUAL "")
    set(chunk "")
    if(rest MATCHES "^[^{}();]+")
      set(chunk "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${chunk}" n)
    math(EXPR pos "${pos} + ${n}")
    string(SUBSTRING "${rest}" ${n} 1 c)
    if(c STREQUAL "")
      break()
    elseif(c STREQUAL "{" OR c STREQUAL "(")
      math(EXPR depth "${depth} + 1")
    elseif(c STREQUAL "}" AND depth EQUAL 0)
      set(end ${pos})
      list(APPEND bounds "${start}:${pos}:last")
      break()
    elseif(c STREQUAL "}" OR c STREQUAL ")")
      math(EXPR depth "${depth} - 1")
    elseif(depth EQUAL 0)   # ";"
      list(APPEND bounds "${start}:${pos}:member")
      math(EXPR start "${pos} + 1")
    endif()
    math(EXPR n "${n} + 1")
    string(SUBSTRING "${rest}" ${n} -1 rest)
    math(EXPR pos "${pos} + 1")
  endwhile()
  if(end LESS 0)
    set(${p}_ERROR "${line}: the body of record '${name}' is not closed" PARENT_SCOPE)
    return()
  endif()

  set(fields "")
  set(names "")
  set(accesses "")
  set(labelled FALSE)
  # A class's members start private, a struct's public; an access specifier
  # ahead of a declaration sets the access of the fields that follow it.
  set(access public)
  if(kw STREQUAL "class")
    set(access private)
  endif()
  foreach(b IN LISTS bounds)
    string(REPLACE ":" ";" b "${b}")
    list(GET b 0 s)
    list(GET b 1 e)
    list(GET b 2 kind)
    math(EXPR n "${e} - ${s}")
    string(SUBSTRING "${masked}" ${s} ${n} m)
    if(m MATCHES "^${ws}*$")
      continue()    # a stray ";" or the blank tail before "}"
    endif()
    # Trim, keeping <s> as the offset of the first character.
    set(gap "")
    if(m MATCHES "^${ws}+")
      set(gap "${CMAKE_MATCH_0}")
    endif()
    string(LENGTH "${gap}" g)
    math(EXPR s "${s} + ${g}")
    string(REGEX REPLACE "${ws}+$" "" m "${m}")
    string(SUBSTRING "${m}" ${g} -1 m)
    while(m MATCHES "^(public|private|protected)${ws}*:([^:]|$)")
      set(access "${CMAKE_MATCH_1}")
      set(labelled TRUE)
      string(REGEX MATCH "^[a-z]+${ws}*:${ws}*" label "${m}")
      string(LENGTH "${label}" l)
      string(SUBSTRING "${m}" ${l} -1 m)
      math(EXPR s "${s} + ${l}")
    endwhile()
    if(m STREQUAL "")
      continue()    # a label before "}"
    endif()
    string(LENGTH "${m}" n)
    string(SUBSTRING "${plain}" ${s} ${n} pm)
    handle_record_member("${m}" mem)
    if(mem_ERROR STREQUAL "" AND kind STREQUAL "last")
      set(mem_ERROR "member declaration not ended by ';'")
    endif()
    if(NOT mem_ERROR STREQUAL "")
      math(EXPR at "${s} + ${mem_AT}")
      handle_cpp_line("${plain}" ${at} at)
      set(${p}_ERROR "${at}: ${mem_ERROR}" PARENT_SCOPE)
      return()
    endif()
    handle_cpp_squeeze("${m}" "${pm}" field)
    handle_record_encode(field "${field}")
    list(APPEND fields "${field}")
    list(APPEND names ${mem_NAMES})
    list(APPEND accesses ${access})
  endforeach()
  if(fields STREQUAL "")
    set(${p}_ERROR "${line}: record '${name}' has no fields" PARENT_SCOPE)
    return()
  endif()
  set(${p}_FIELDS "${fields}" PARENT_SCOPE)
  set(${p}_NAMES "${names}" PARENT_SCOPE)
  set(${p}_ACCESS "${accesses}" PARENT_SCOPE)
  set(${p}_LABELLED ${labelled} PARENT_SCOPE)
  set(${p}_BODY_BEGIN ${begin} PARENT_SCOPE)
  set(${p}_BODY_END ${end} PARENT_SCOPE)
endfunction()

cmake_policy(POP)
