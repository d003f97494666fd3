# The definition of a C++ record (a struct or class, the hidden record of a
# class or the class itself) read from the text of a unit or a header, by
# reading its tokens rather than by matching lines: where it is, on which
# line, its head, every member of its body in order, its data members and
# their names, or why it cannot be read; and the members of a class that the
# text defines outside the class's body. include() it.
#
# What it reads: comments and literals never count (cpp_text.cmake); a
# definition is found by its qualified name through the namespaces (named,
# nested, inline, anonymous), the "extern" blocks and the class bodies that
# enclose it, and by the qualifiers written in its head, past attributes and
# macro-like words; definitions in function bodies never count. Its body is
# read as the members that record_members.cmake tells apart.
#
# Known limits: a preprocessor conditional at namespace scope is read as if
# all its branches were one text, so one that opens a brace in one branch and
# another in the next misleads it; a template's name is its name without its
# arguments; a member defined outside its class's body is found only where
# its qualifiers are plain names (not "Outer<T>::").

include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/cpp_text.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_members.cmake")

# Sets <out> to the index of the ">" that closes the "<" at token <lt>, or
# to -1 where that "<" reads as a comparison: nothing closes it before
# token <stop>, the end of the statement, an "=" or a closer of an outer
# bracket. Brackets inside are skipped whole.
function(_handle_record_angle lt stop out)
  set(depth 1)
  math(EXPR q "${lt} + 1")
  while(q LESS stop)
    set(t "${_hct_t${q}}")
    if(t STREQUAL ">")
      math(EXPR depth "${depth} - 1")
      if(depth EQUAL 0)
        set(${out} ${q} PARENT_SCOPE)
        return()
      endif()
    elseif(t STREQUAL "<")
      math(EXPR b "${q} - 1")
      if(_hct_t${b} MATCHES "^[A-Za-z_$]")
        math(EXPR depth "${depth} + 1")
      endif()
    elseif(t STREQUAL "(" OR t STREQUAL _hct_open OR t STREQUAL "{")
      if(NOT DEFINED _hct_m${q} OR _hct_m${q} GREATER_EQUAL stop)
        break()
      endif()
      set(q ${_hct_m${q}})
    elseif(t STREQUAL _hct_semi OR t STREQUAL "=" OR t STREQUAL "}" OR t STREQUAL ")"
           OR t STREQUAL _hct_close OR t STREQUAL "&&" OR t STREQUAL "||" OR t MATCHES "^#")
      break()
    endif()
    math(EXPR q "${q} + 1")
  endwhile()
  set(${out} -1 PARENT_SCOPE)
endfunction()

# Reads a name written from token <p> on: an identifier, each "<...>" after
# one skipped, then "::" and an identifier again. Sets <out>_NAME ("A::B"),
# <out>_END (the index past it) and <out>_ABS (it starts with "::").
function(_handle_record_name p stop out)
  set(abs FALSE)
  if(_hct_t${p} STREQUAL "::")
    set(abs TRUE)
    math(EXPR p "${p} + 1")
  endif()
  set(name "${_hct_t${p}}")
  math(EXPR p "${p} + 1")
  while(p LESS stop)
    if(_hct_t${p} STREQUAL "<")
      _handle_record_angle(${p} ${stop} e)
      if(e LESS 0)
        break()
      endif()
      math(EXPR p "${e} + 1")
    else()
      math(EXPR q "${p} + 1")
      if(_hct_t${p} STREQUAL "::" AND q LESS stop AND _hct_t${q} MATCHES "^[A-Za-z_$]")
        string(APPEND name "::${_hct_t${q}}")
        math(EXPR p "${q} + 1")
      else()
        break()
      endif()
    endif()
  endwhile()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_END ${p} PARENT_SCOPE)
  set(${out}_ABS ${abs} PARENT_SCOPE)
endfunction()

# Reads the head of a class from its class-key at token <k> to token <stop>
# (its "{", or its ";" in a member): attributes and macro-like words
# ("[[x]]", "alignas(8)", "__attribute__((x))", "WIDGET_EXPORT"), then the
# name, then "final". Sets <out>_OK (the tokens are such a head, up to
# <stop> or a ":" that starts the bases or an enum's type), <out>_NAME
# (written, "" for an unnamed class), <out>_ABS and <out>_COLON (index of
# that ":", or -1).
function(_handle_record_class_head k stop out)
  set(${out}_OK FALSE PARENT_SCOPE)
  set(${out}_COLON -1 PARENT_SCOPE)
  math(EXPR p "${k} + 1")
  if(_hct_t${k} STREQUAL "enum" AND _hct_t${p} MATCHES "^(class|struct)$")
    math(EXPR p "${p} + 1")
  endif()
  set(name "")
  set(abs FALSE)
  set(last "")
  while(p LESS stop)
    set(t "${_hct_t${p}}")
    math(EXPR q "${p} + 1")
    if(t MATCHES "^#")
      set(p ${q})
    elseif(t STREQUAL _hct_open AND _hct_t${q} STREQUAL _hct_open AND DEFINED _hct_m${p})
      math(EXPR p "${_hct_m${p}} + 1")
      set(last attribute)
    elseif(t MATCHES "^[A-Za-z_$]" AND _hct_t${q} STREQUAL "(" AND DEFINED _hct_m${q})
      math(EXPR p "${_hct_m${q}} + 1")
      set(last attribute)
    elseif(t STREQUAL "final" AND last STREQUAL "name"
           AND (q EQUAL stop OR _hct_t${q} STREQUAL ":"))
      set(p ${q})
      set(last final)
    elseif(t MATCHES "^[A-Za-z_$]" OR (t STREQUAL "::" AND _hct_t${q} MATCHES "^[A-Za-z_$]"))
      _handle_record_name(${p} ${stop} group)
      set(name "${group_NAME}")
      set(abs ${group_ABS})
      set(p ${group_END})
      set(last name)
    elseif(t STREQUAL ":")
      set(${out}_COLON ${p} PARENT_SCOPE)
      break()
    else()
      return()
    endif()
  endwhile()
  # The name must come last; an unnamed class has none at all.
  if(last MATCHES "^(name|final)$" OR (name STREQUAL "" AND NOT last STREQUAL "final"))
    set(${out}_OK TRUE PARENT_SCOPE)
  endif()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_ABS ${abs} PARENT_SCOPE)
endfunction()

# Reads the tokens [<a>, <b>) of a statement up to its "{" at <b> and sets
# <out>_KIND: namespace (<out>_NAMES, its names, "inline:" ahead of an
# inline one's), extern (an 'extern "C" {' block), class (<out>_KEY, the
# index of its class-key, <out>_NAME, <out>_ABS), enum or other; for other,
# <out>_MEMINIT is TRUE where a ")" is followed by ":", as in a
# constructor's head.
function(_handle_record_head a b out)
  set(${out}_KIND other PARENT_SCOPE)
  set(${out}_MEMINIT FALSE PARENT_SCOPE)
  math(EXPR last "${b} - 1")
  math(EXPR before "${b} - 2")
  if(last GREATER_EQUAL a AND before GREATER_EQUAL a AND _hct_t${last} MATCHES "^\"" AND _hct_t${before} STREQUAL "extern")
    set(${out}_KIND extern PARENT_SCOPE)
    return()
  endif()
  # A namespace: its keyword, then names, "::", "inline" and attributes.
  set(p ${last})
  set(names "")
  while(p GREATER_EQUAL a)
    set(t "${_hct_t${p}}")
    if(t STREQUAL "namespace")
      math(EXPR q "${p} - 1")
      if(q GREATER_EQUAL a AND _hct_t${q} STREQUAL "inline" AND names)
        list(POP_FRONT names first)
        list(PREPEND names "inline:${first}")
      endif()
      set(${out}_KIND namespace PARENT_SCOPE)
      set(${out}_NAMES "${names}" PARENT_SCOPE)
      return()
    elseif(t STREQUAL _hct_close AND DEFINED _hct_m${p})
      math(EXPR p "${_hct_m${p}} - 1")
      continue()
    elseif(t STREQUAL "inline")
      if(names)
        list(POP_FRONT names first)
        list(PREPEND names "inline:${first}")
      endif()
    elseif(t MATCHES "^[A-Za-z_$]")
      list(PREPEND names "${t}")
    elseif(NOT t STREQUAL "::" AND NOT t MATCHES "^#")
      break()
    endif()
    math(EXPR p "${p} - 1")
  endwhile()
  # The first class-key outside brackets whose tokens up to "{" are a class
  # head; a template's parameters are skipped.
  set(p ${a})
  set(meminit FALSE)
  while(p LESS b)
    set(t "${_hct_t${p}}")
    math(EXPR q "${p} + 1")
    if(t STREQUAL "enum")
      set(${out}_KIND enum PARENT_SCOPE)
      return()
    elseif(t MATCHES "^(struct|class|union)$")
      _handle_record_class_head(${p} ${b} head)
      if(head_OK)
        set(${out}_KIND class PARENT_SCOPE)
        set(${out}_KEY ${p} PARENT_SCOPE)
        set(${out}_NAME "${head_NAME}" PARENT_SCOPE)
        set(${out}_ABS ${head_ABS} PARENT_SCOPE)
        return()
      endif()
    elseif(t STREQUAL "template" AND _hct_t${q} STREQUAL "<")
      _handle_record_angle(${q} ${b} e)
      if(e GREATER 0)
        set(q ${e})
      endif()
    elseif((t STREQUAL "(" OR t STREQUAL _hct_open) AND DEFINED _hct_m${p} AND _hct_m${p} LESS b)
      math(EXPR q "${_hct_m${p}} + 1")
      if(t STREQUAL "(" AND _hct_t${q} STREQUAL ":")
        set(meminit TRUE)
      endif()
    endif()
    set(p ${q})
  endwhile()
  set(${out}_MEMINIT ${meminit} PARENT_SCOPE)
endfunction()

# Reads the declarator of a function whose head is the tokens [<a>, <b>):
# the name ahead of its parameters, a constructor's, "~Name", "operator=",
# "operator bool". Sets <out>_NAME ("" where there is none) and
# <out>_QUALIFIERS (the names written ahead of it, "A::B", with "::" first
# where the head starts from the global namespace).
function(_handle_record_declarator a b out)
  set(${out}_NAME "" PARENT_SCOPE)
  set(${out}_QUALIFIERS "" PARENT_SCOPE)
  set(p ${a})
  set(at -1)
  while(p LESS b)
    set(t "${_hct_t${p}}")
    math(EXPR q "${p} + 1")
    if(t STREQUAL "operator")
      _handle_record_operator(${p} ${b} op)
      if(op_PARAMS LESS 0)
        return()
      endif()
      set(name "${op_NAME}")
      set(at ${p})
      break()
    elseif(t STREQUAL "(")
      _handle_record_function_name(${p} ${a} fn)
      if(NOT fn_NAME STREQUAL "")
        set(name "${fn_NAME}")
        set(at ${fn_AT})
        break()
      endif()
      if(NOT DEFINED _hct_m${p})
        return()
      endif()
      math(EXPR q "${_hct_m${p}} + 1")
    elseif(t MATCHES "^[A-Za-z_$]" AND _hct_t${q} STREQUAL "(" AND t MATCHES "^(decltype|alignas|__attribute__|__declspec|noexcept|typeof|__typeof__)$"
           AND DEFINED _hct_m${q})
      math(EXPR q "${_hct_m${q}} + 1")
    elseif(t STREQUAL "<" AND p GREATER a)
      _handle_record_past_angle(${p} ${b} q)
    elseif(t STREQUAL _hct_open AND DEFINED _hct_m${p})
      math(EXPR q "${_hct_m${p}} + 1")
    endif()
    set(p ${q})
  endwhile()
  if(at LESS 0)
    return()
  endif()
  set(quals "")
  math(EXPR p "${at} - 1")
  math(EXPR r "${at} - 2")
  while(r GREATER_EQUAL a AND _hct_t${p} STREQUAL "::" AND _hct_t${r} MATCHES "^[A-Za-z_$]")
    list(PREPEND quals "${_hct_t${r}}")
    math(EXPR p "${r} - 1")
    math(EXPR r "${r} - 2")
  endwhile()
  list(JOIN quals "::" quals)
  if(p GREATER_EQUAL a AND _hct_t${p} STREQUAL "::" AND quals)
    math(EXPR r "${p} - 1")
    if(r LESS a OR NOT _hct_t${r} MATCHES "^[A-Za-z_$>]")
      set(quals "::${quals}")
    endif()
  endif()
  set(${out}_NAME "${name}" PARENT_SCOPE)
  set(${out}_QUALIFIERS "${quals}" PARENT_SCOPE)
endfunction()

# Walks the scopes of the tokenized text: namespaces, "extern" blocks and
# class bodies are entered; function bodies, initialisers and enums are
# skipped whole. Sets _hrw_classes, an element "KEY|BRACE|PATH|PLAIN" for
# each struct or class definition (the indices of its class-key and "{",
# its full name, and that name without inline namespaces); with FUNCTIONS,
# _hrw_functions, an element "FIRST|BRACE|PATH|NAME" for each function
# body at namespace scope whose declarator is qualified (its head's first
# token, its "{", the class that the qualifiers and the namespaces name, and
# the function's name).
function(_handle_record_walk mode)
  set(classes "")
  set(functions "")
  set(stmt 0)
  set(skip -1)
  set(end ${_hct_n})
  set(path "")
  set(plain "")
  set(kind namespace)
  set(stack "")
  foreach(i IN LISTS _hct_structure)
    if(i LESS_EQUAL skip)
      continue()
    endif()
    if(i EQUAL end)
      list(POP_BACK stack top)
      string(REPLACE "|" ";" top "${top}")
      list(GET top 0 end)
      list(GET top 1 kind)
      list(GET top 2 path)
      list(GET top 3 plain)
      math(EXPR stmt "${i} + 1")
      continue()
    endif()
    set(t "${_hct_t${i}}")
    if(t STREQUAL "{")
      if(DEFINED _hct_p${i})     # inside brackets: an argument, not a scope
        if(NOT DEFINED _hct_m${i})
          break()
        endif()
        set(skip ${_hct_m${i}})
        continue()
      endif()
      _handle_record_head(${stmt} ${i} head)
      set(close ${_hct_n})
      if(DEFINED _hct_m${i})
        set(close ${_hct_m${i}})
      endif()
      if(head_KIND STREQUAL "namespace" OR head_KIND STREQUAL "extern" OR head_KIND STREQUAL "class")
        list(APPEND stack "${end}|${kind}|${path}|${plain}")
        set(end ${close})
        if(head_KIND STREQUAL "namespace")
          foreach(n IN LISTS head_NAMES)
            if(n MATCHES "^inline:(.*)")
              string(APPEND path "::${CMAKE_MATCH_1}")
            else()
              string(APPEND path "::${n}")
              string(APPEND plain "::${n}")
            endif()
          endforeach()
        elseif(head_KIND STREQUAL "class")
          set(kind class)
          set(name "${head_NAME}")
          if(name STREQUAL "")
            set(name "(unnamed)")
          endif()
          if(head_ABS)
            set(path "")
            set(plain "")
          endif()
          string(APPEND path "::${name}")
          string(APPEND plain "::${name}")
          if(_hct_t${head_KEY} MATCHES "^(struct|class)$")
            list(APPEND classes "${head_KEY}|${i}|${path}|${plain}")
          endif()
        endif()
        math(EXPR stmt "${i} + 1")
        continue()
      endif()
      math(EXPR prev "${i} - 1")
      if(head_KIND STREQUAL "other" AND head_MEMINIT AND _hct_t${prev} MATCHES "^([A-Za-z_$].*|>)$")
        set(skip ${close})   # a member's initialiser ahead of the body
        continue()
      endif()
      if(mode STREQUAL "FUNCTIONS" AND head_KIND STREQUAL "other" AND NOT kind STREQUAL "class")
        _handle_record_declarator(${stmt} ${i} fn)
        if(NOT fn_QUALIFIERS STREQUAL "")
          set(at "${path}")
          if(fn_QUALIFIERS MATCHES "^::")
            set(at "")
          endif()
          string(REGEX REPLACE "^::" "" q "${fn_QUALIFIERS}")
          list(APPEND functions "${stmt}|${i}|${at}::${q}|${fn_NAME}")
        endif()
      endif()
      set(skip ${close})
      math(EXPR stmt "${close} + 1")
    elseif(t STREQUAL _hct_semi OR t STREQUAL "}")
      math(EXPR stmt "${i} + 1")
    elseif(stmt EQUAL i)   # a directive between statements
      math(EXPR stmt "${i} + 1")
    endif()
  endforeach()
  set(_hrw_classes "${classes}" PARENT_SCOPE)
  set(_hrw_functions "${functions}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE when the full name <path> ("::a::B") is named by
# <name>: its components are the last ones of <path>, or all of them where
# <name> starts with "::".
function(_handle_record_names_match path name out)
  if(name MATCHES "^::")
    if(path STREQUAL name)
      set(${out} TRUE PARENT_SCOPE)
    else()
      set(${out} FALSE PARENT_SCOPE)
    endif()
    return()
  endif()
  string(LENGTH "${path}" pl)
  string(LENGTH "::${name}" nl)
  set(${out} FALSE PARENT_SCOPE)
  if(pl GREATER_EQUAL nl)
    math(EXPR cut "${pl} - ${nl}")
    string(SUBSTRING "${path}" ${cut} -1 tail)
    if(tail STREQUAL "::${name}")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Masks and tokenizes the text in <text_var> into the caller's scope (see
# handle_cpp_tokenize), with `masked` and `plain` as handle_cpp_mask() makes
# them, and _hct_structure, the indices of the tokens that the walk of
# scopes stops at; stops with FATAL_ERROR where <name> is no qualified name.
macro(_handle_record_prepare _hrp_text_var _hrp_name _hrp_what)
  if(NOT "${_hrp_name}" MATCHES "^(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*$")
    message(FATAL_ERROR "${_hrp_what}: '${_hrp_name}' is not a name, nor a qualified one (A::B)")
  endif()
  handle_cpp_mask("${${_hrp_text_var}}" masked plain)
  handle_cpp_tokenize(masked)
endmacro()

# Reads record <qualified-name> (Body, Widget::Impl, ::ui::Widget::Record)
# from the text in variable <text_var> and sets in the caller's scope:
#   <prefix>_FOUND    whether the text defines it (the definitions in
#                     function bodies left out)
#   <prefix>_LINE     the line of its class-key
#   <prefix>_ERROR    "" or "LINE: why", naming the member at fault
#   <prefix>_KEYWORD  struct or class
#   <prefix>_HEAD     the head's text, from the class-key to ahead of "{"
#   <prefix>_BODY_BEGIN, _BODY_END  offsets of the text between the braces
#   <prefix>_FIELDS   one element per data-member declaration (static ones
#                     left out, those of preprocessor conditionals in),
#                     as written, comments removed and whitespace outside
#                     literals collapsed to one space, without its ";",
#                     escaped as handle_list_encode() does
#   <prefix>_NAMES    the names that they declare
#   <prefix>_ACCESS   public, private or protected, an element per field
#   <prefix>_LABELLED whether the body writes an access specifier
# and the members of the body in order, an element each in parallel lists:
#   <prefix>_ITEM_KINDS   data, function, type, alias, static, friend,
#                         static_assert, label, directive, group (a
#                         preprocessor conditional, #if to #endif) or other
#                         (a macro's invocation)
#   <prefix>_ITEM_BEGINS, _ITEM_ENDS  its offsets in the text (its ";" or
#                         closing brace included)
#   <prefix>_ITEM_NAMES   what it declares, comma-joined: a data member's
#                         declarators, a function's name (width, Widget,
#                         ~Widget, operator=, operator bool), a type's, an
#                         alias's; a label's access specifier
#   <prefix>_ITEM_ACCESS  the access in effect for it
#   <prefix>_ITEM_FLAGS   comma-joined, as they apply: inline_body,
#                         defaulted, deleted, pure, static, template,
#                         friend, virtual, constexpr
#   <prefix>_ITEM_TYPE_NAMES, _ITEM_TYPE_BEGINS, _ITEM_TYPE_ENDS  for a data
#                         member that defines a named type ("struct Inner
#                         {...} inner;"), the type's name and the offsets of
#                         its definition, from its class-key to past its "}";
#                         empty for any other item
function(handle_read_record _hrr_text_var _hrr_name _hrr_prefix)
  set(p "${_hrr_prefix}")
  foreach(v FOUND LINE ERROR KEYWORD HEAD FIELDS NAMES ACCESS LABELLED BODY_BEGIN BODY_END ITEM_KINDS ITEM_BEGINS
            ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS ITEM_TYPE_NAMES ITEM_TYPE_BEGINS ITEM_TYPE_ENDS)
    set(${p}_${v} "" PARENT_SCOPE)
  endforeach()
  set(${p}_FOUND FALSE PARENT_SCOPE)
  _handle_record_prepare(${_hrr_text_var} "${_hrr_name}" handle_read_record)
  _handle_record_walk(RECORDS)
  set(defs "")
  foreach(def IN LISTS _hrw_classes)
    string(REPLACE "|" ";" def "${def}")
    list(GET def 2 path)
    list(GET def 3 plain_path)
    _handle_record_names_match("${path}" "${_hrr_name}" full)
    _handle_record_names_match("${plain_path}" "${_hrr_name}" short)
    if(full OR short)
      list(GET def 0 key)
      list(GET def 1 brace)
      list(APPEND defs "${key}:${brace}")
    endif()
  endforeach()
  if(defs STREQUAL "")
    return()
  endif()
  list(GET defs 0 def)
  string(REPLACE ":" ";" def "${def}")
  list(GET def 0 key)
  list(GET def 1 brace)
  handle_cpp_token_begin(${key} key_at)
  handle_cpp_line("${plain}" ${key_at} line)
  set(${p}_FOUND TRUE PARENT_SCOPE)
  set(${p}_LINE ${line} PARENT_SCOPE)
  set(${p}_KEYWORD ${_hct_t${key}} PARENT_SCOPE)
  handle_cpp_token_begin(${brace} head_end)
  math(EXPR n "${head_end} - ${key_at}")
  string(SUBSTRING "${${_hrr_text_var}}" ${key_at} ${n} head)
  string(REGEX REPLACE "[ \t\r\n]+$" "" head "${head}")
  set(${p}_HEAD "${head}" PARENT_SCOPE)
  list(LENGTH defs ndefs)
  if(ndefs GREATER 1)
    list(GET defs 1 again)
    string(REGEX MATCH "^[0-9]+" again "${again}")
    handle_cpp_token_begin(${again} again)
    handle_cpp_line("${plain}" ${again} again)
    set(${p}_ERROR "${again}: record '${_hrr_name}' is defined more than once (first on line ${line})" PARENT_SCOPE)
    return()
  endif()
  if(NOT DEFINED _hct_m${brace})
    set(${p}_ERROR "${line}: the body of record '${_hrr_name}' is not closed" PARENT_SCOPE)
    return()
  endif()

  # A class's members start private, a struct's public.
  set(access public)
  if(_hct_t${key} STREQUAL "class")
    set(access private)
  endif()
  string(REGEX REPLACE "^.*::" "" class_name "${_hrr_name}")
  math(EXPR first "${brace} + 1")
  _handle_record_body(${first} ${_hct_m${brace}} ${access} "${class_name}" body)
  if(NOT body_ERROR STREQUAL "")
    set(${p}_ERROR "${body_ERROR}" PARENT_SCOPE)
    return()
  endif()
  foreach(v FIELDS NAMES ACCESS LABELLED ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS
            ITEM_TYPE_NAMES ITEM_TYPE_BEGINS ITEM_TYPE_ENDS)
    set(${p}_${v} "${body_${v}}" PARENT_SCOPE)
  endforeach()
  set(${p}_BODY_BEGIN ${_hct_e${brace}} PARENT_SCOPE)
  set(close ${_hct_m${brace}})
  handle_cpp_token_begin(${close} body_end)
  set(${p}_BODY_END ${body_end} PARENT_SCOPE)
endfunction()

# Reads the members of class <qualified-class> that the text in variable
# <text_var> defines at namespace scope, outside the class's body, with a
# declarator "[Q::]Class::name(" (constructors, "~Class" and operators
# included), and sets in the caller's scope, an element per definition:
#   <prefix>_NAMES        the member's name, as handle_read_record() names it
#   <prefix>_LINES        the line where the definition starts
#   <prefix>_BEGINS       the offset of the definition's first token
#   <prefix>_BODY_BEGINS, _BODY_ENDS  the offsets of the text between the
#                         braces of its body
# A member defined "= default" or "= delete" outside the class has no body,
# and is not among them.
function(handle_read_member_definitions _hrm_text_var _hrm_class _hrm_prefix)
  set(p "${_hrm_prefix}")
  _handle_record_prepare(${_hrm_text_var} "${_hrm_class}" handle_read_member_definitions)
  _handle_record_walk(FUNCTIONS)
  set(names "")
  set(lines "")
  set(begins "")
  set(body_begins "")
  set(body_ends "")
  foreach(def IN LISTS _hrw_functions)
    if(NOT def MATCHES "^([0-9]+)\\|([0-9]+)\\|([^|]*)\\|(.*)$")
      continue()
    endif()
    set(first ${CMAKE_MATCH_1})
    set(brace ${CMAKE_MATCH_2})
    set(name "${CMAKE_MATCH_4}")
    _handle_record_names_match("${CMAKE_MATCH_3}" "${_hrm_class}" match)
    if(NOT match OR NOT DEFINED _hct_m${brace})
      continue()
    endif()
    handle_cpp_token_begin(${first} at)
    handle_cpp_line("${plain}" ${at} line)
    set(close ${_hct_m${brace}})
    handle_cpp_token_begin(${close} close_at)
    list(APPEND names "${name}")
    list(APPEND lines ${line})
    list(APPEND begins ${at})
    list(APPEND body_begins ${_hct_e${brace}})
    list(APPEND body_ends ${close_at})
  endforeach()
  set(${p}_NAMES "${names}" PARENT_SCOPE)
  set(${p}_LINES "${lines}" PARENT_SCOPE)
  set(${p}_BEGINS "${begins}" PARENT_SCOPE)
  set(${p}_BODY_BEGINS "${body_begins}" PARENT_SCOPE)
  set(${p}_BODY_ENDS "${body_ends}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
