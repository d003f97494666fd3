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
# read as the members that record_body.cmake tells apart.
#
# The names it reads are record_names.cmake's, the heads record_heads.cmake's,
# the scopes record_scopes.cmake's; the members defined outside a class's
# body are record_definitions.cmake's, and the types that aliases name
# record_alias.cmake's, which this file includes.
#
# Known limits: a name's template arguments tell a specialization apart only
# in its last component: an explicit specialization of a member of one
# instantiation ("template <> struct Cache<bool>::Impl") counts as the
# primary template's member; in a body, "struct Point p{1, 2};" reads as the
# definition of a type p, Point taken for a macro-like word.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_scopes.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_body.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_class_parts.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_definitions.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_alias.cmake")

# For handle_read_record(), in its scope: sets <out> to the definitions of
# _hrw_classes that `query` names, by their names without template
# arguments: those whose arguments are written as the query's where there
# are any, else the primary templates' (no specialization on the path),
# else all of them.
function(_handle_record_choose out)
  set(defs "")
  set(exact "")
  set(primary "")
  foreach(def IN LISTS _hrw_classes)
    string(REPLACE "|" ";" parts "${def}")
    list(GET parts 1 brace)
    list(GET parts 2 path)
    list(GET parts 3 bare)
    _handle_record_names_match("${path}" "${query_PLAIN}" full)
    _handle_record_names_match("${bare}" "${query_PLAIN}" short)
    if(NOT full AND NOT short)
      continue()
    endif()
    list(APPEND defs "${def}")
    set(spec "${_hrw_spec_${brace}}")
    if(NOT query_SPEC STREQUAL query_PLAIN)
      _handle_record_names_match("${spec}" "${query_SPEC}" same)
      if(same)
        list(APPEND exact "${def}")
      endif()
    endif()
    if(NOT spec MATCHES "<")
      list(APPEND primary "${def}")
    endif()
  endforeach()
  if(NOT exact STREQUAL "")
    set(defs "${exact}")
  elseif(NOT primary STREQUAL "")
    set(defs "${primary}")
  endif()
  set(${out} "${defs}" PARENT_SCOPE)
endfunction()

# Sets <out>_LINE, _KEYWORD, _HEAD, _BEGIN, _STATEMENT, _TEMPLATE, _BASES,
# _BASE_NAMES, _SCOPE and _SCOPE_KINDS, as handle_read_record() names them,
# of the definition <path> whose class-key is token <key> and whose body
# opens at token <brace>, in the text in <text_var>, which the callers'
# _handle_record_prepare() and _handle_record_walk() have read.
function(_handle_record_definition _hrd_text_var _hrd_key _hrd_brace _hrd_path _hrd_out)
  handle_cpp_token_begin(${_hrd_key} _hrd_key_at)
  handle_cpp_line("${plain}" ${_hrd_key_at} _hrd_line)
  set(${_hrd_out}_LINE ${_hrd_line} PARENT_SCOPE)
  set(${_hrd_out}_KEYWORD ${_hct_t${_hrd_key}} PARENT_SCOPE)
  handle_cpp_token_begin(${_hrd_brace} _hrd_head_end)
  math(EXPR _hrd_n "${_hrd_head_end} - ${_hrd_key_at}")
  string(SUBSTRING "${${_hrd_text_var}}" ${_hrd_key_at} ${_hrd_n} _hrd_head)
  string(REGEX REPLACE "[ \t\r\n]+$" "" _hrd_head "${_hrd_head}")
  set(${_hrd_out}_HEAD "${_hrd_head}" PARENT_SCOPE)
  _handle_record_class_parts(${_hrw_stmt_${_hrd_brace}} ${_hrd_key} ${_hrd_brace} ${_hrw_colon_${_hrd_brace}} _hrd_parts)
  foreach(_hrd_v BEGIN STATEMENT TEMPLATE BASES BASE_NAMES)
    set(${_hrd_out}_${_hrd_v} "${_hrd_parts_${_hrd_v}}" PARENT_SCOPE)
  endforeach()
  string(REGEX REPLACE "::[^:]*$" "" _hrd_scope "${_hrd_path}")
  set(_hrd_kinds "${_hrw_kinds_${_hrd_brace}}")
  list(POP_BACK _hrd_kinds)
  set(${_hrd_out}_SCOPE "${_hrd_scope}" PARENT_SCOPE)
  set(${_hrd_out}_SCOPE_KINDS "${_hrd_kinds}" PARENT_SCOPE)
endfunction()

# Reads record <qualified-name> (Body, Widget::Impl, ::ui::Widget::Record)
# from the text in variable <text_var>. A name is found without its template
# arguments; where the text defines a primary template and specializations
# of it, the name reads the primary one, or the specialization whose
# arguments are written as the name's ("Box<bool>"). Sets in the caller's
# scope:
#   <prefix>_FOUND    whether the text defines it (the definitions in
#                     function bodies left out)
#   <prefix>_LINE     the line of its class-key
#   <prefix>_ERROR    "" or "LINE: why", naming the member at fault
#   <prefix>_KEYWORD  struct or class
#   <prefix>_HEAD     the head's text, from the class-key to ahead of "{"
#   <prefix>_BEGIN    the offset of the first token of its declaration: its
#                     first "template", else its class-key
#   <prefix>_STATEMENT  the offset of the first token of the statement that
#                     defines it ("typedef struct ...", "static struct"),
#                     past an access label: where a line may go ahead of it
#   <prefix>_TEMPLATE the template parameters of a class template's
#                     definition, as written between "template <" and ">",
#                     squeezed; "" for any other class
#   <prefix>_BASES    its base-specifiers, each as written, squeezed
#                     (handle_cpp_squeeze), escaped as handle_list_encode()
#                     does, a list element each ("public Base")
#   <prefix>_BASE_NAMES  each base's type, without its access and "virtual"
#   <prefix>_SCOPE    the scopes that enclose the definition, as the walk of
#                     scopes sees them ("::ns::Outer"), its own qualifiers
#                     among them
#   <prefix>_SCOPE_KINDS  namespace, inline_namespace or class, for each
#                     component of <prefix>_SCOPE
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
            ITEM_ENDS ITEM_NAMES ITEM_ACCESS ITEM_FLAGS ITEM_TYPE_NAMES ITEM_TYPE_BEGINS ITEM_TYPE_ENDS BEGIN
            STATEMENT TEMPLATE BASES BASE_NAMES SCOPE SCOPE_KINDS)
    set(${p}_${v} "" PARENT_SCOPE)
  endforeach()
  set(${p}_FOUND FALSE PARENT_SCOPE)
  _handle_record_prepare(${_hrr_text_var} "${_hrr_name}" handle_read_record)
  _handle_record_walk(RECORDS)
  _handle_record_choose(defs)
  if(defs STREQUAL "")
    return()
  endif()
  list(GET defs 0 def)
  string(REPLACE "|" ";" def "${def}")
  list(GET def 0 key)
  list(GET def 1 brace)
  list(GET def 2 path)
  set(${p}_FOUND TRUE PARENT_SCOPE)
  _handle_record_definition(${_hrr_text_var} ${key} ${brace} "${path}" _hrr_def)
  foreach(v LINE KEYWORD HEAD BEGIN STATEMENT TEMPLATE BASES BASE_NAMES SCOPE SCOPE_KINDS)
    set(${p}_${v} "${_hrr_def_${v}}" PARENT_SCOPE)
  endforeach()
  set(line ${_hrr_def_LINE})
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
  set(class_name "${query_LAST}")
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

cmake_policy(POP)
