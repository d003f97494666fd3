# One member of a record's body, for record_body.cmake: where it ends, what
# kind it is and what it declares, from the
# tokens that handle_cpp_tokenize() left in the scope of the function that
# reads (record.cmake's), with `masked` and `plain`, handle_cpp_mask()'s
# copies of the text.
#
# A member ends at its ";" outside brackets, or, for a function defined in
# the body, at its body's "}". It is a function where a name (a
# constructor's, "~Name", "operator...") is followed by its parameters; a
# parenthesised declarator that starts with "*", "&" or "Name::*" ("void
# (*cb)(int)", "int (&r)[3]", "void (Impl::*pm)()") is a data member's. In a
# constructor's member initialisers, a "{" after a name is an initialiser and
# one after ")" or "}" its body. "<" after a name opens template arguments
# where a ">" closes it before the declaration's end, an "=" or an outer
# closer, and is a comparison otherwise; a data member's names are read past
# its initialisers that way, and where that guesses wrong the declaration is
# still whole. A preprocessor conditional (#if to #endif) is one member, whose
# data members count among the record's fields.
#
# Known limits: the access in effect after a conditional is the one its last
# branch leaves; a constexpr constructor inside a conditional is not seen by
# the layouts; a macro's invocation is told apart as
# record_member_macro.cmake says, so one that a member follows on its line
# is read as a part of that member.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record_member_macro.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_member_type.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_member_declaration.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_text.cmake")

# Reads the member that starts at token <j>, not a label nor a directive,
# in a body that ends at token <stop>, in class <class> (its own name).
# Sets <out>_KIND, <out>_LAST (its last token), <out>_NAMES, <out>_FLAGS,
# for a data member that defines a named type <out>_TYPE, <out>_TYPE_KEY
# and <out>_TYPE_CLOSE (the indices of the class-key and of the "}"), for an
# unnamed struct or union <out>_INNER ("B:E", its braces), and for one that
# cannot be read <out>_ERROR.
function(_handle_record_member j stop class out)
  foreach(v KIND LAST NAMES FLAGS TYPE TYPE_KEY TYPE_CLOSE INNER ERROR)
    set(${out}_${v} "" PARENT_SCOPE)
  endforeach()
  set(kind "")
  set(flags "")
  set(p ${j})
  _handle_record_macro_member(${j} ${stop} "${class}" macro)
  if(macro_KIND STREQUAL "other")
    set(p ${stop})
  endif()
  # Specifiers, attributes and macros' invocations ahead of the declaration.
  while(p LESS stop)
    set(t "${_hct_t${p}}")
    math(EXPR q "${p} + 1")
    if(t STREQUAL _hct_open AND _hct_t${q} STREQUAL _hct_open AND DEFINED _hct_m${p})
      math(EXPR p "${_hct_m${p}} + 1")
    elseif(t MATCHES "^(alignas|__attribute__|__declspec|explicit)$" AND _hct_t${q} STREQUAL "(" AND DEFINED _hct_m${q})
      math(EXPR p "${_hct_m${q}} + 1")
    elseif(t STREQUAL "template" AND _hct_t${q} STREQUAL "<")
      _handle_record_angle(${q} ${stop} e PARAMETERS)
      if(e LESS 0)
        _handle_record_fail(${out} ${j} ${q} ${q} "template parameters not closed")
        set(${out}_ERROR "${${out}_ERROR}" PARENT_SCOPE)
        return()
      endif()
      list(APPEND flags template)
      math(EXPR p "${e} + 1")
    elseif(t MATCHES "^(static|virtual|friend)$")
      list(APPEND flags ${t})
      set(p ${q})
    elseif(t MATCHES "^(constexpr|consteval|constinit)$")
      list(APPEND flags constexpr)
      set(p ${q})
    elseif(t STREQUAL "typedef")
      set(kind alias)
      set(p ${q})
    elseif(t MATCHES "^(inline|explicit|mutable|extern|thread_local|register)$")
      set(p ${q})
    else()
      _handle_record_macro_member(${p} ${stop} "${class}" prefix)
      if(NOT prefix_KIND STREQUAL "prefix")
        break()
      endif()
      set(p ${prefix_NEXT})
    endif()
  endwhile()
  set(start ${p})
  set(t "${_hct_t${p}}")
  set(names "")
  set(last -1)
  set(from -1)      # where the declarators of a data member start
  set(func FALSE)
  set(body "")

  if(macro_KIND STREQUAL "other")
    set(kind other)
    set(last ${macro_LAST})
    set(names "${_hct_t${j}}")
  elseif(t STREQUAL "static_assert" OR t STREQUAL "using")
    _handle_record_end(${p} ${stop} end)
    if(end_END LESS 0)
      _handle_record_fail(${out} ${j} ${j} ${j} "${end_WHY}")
      set(${out}_ERROR "${${out}_ERROR}" PARENT_SCOPE)
      return()
    endif()
    set(last ${end_END})
    if(t STREQUAL "static_assert")
      set(kind static_assert)
    else()
      # "using Name = ...;", or a using-declaration's last name.
      set(kind alias)
      math(EXPR q "${p} + 1")
      math(EXPR r "${p} + 2")
      math(EXPR b "${last} - 1")
      if(_hct_t${r} STREQUAL "=")
        set(names "${_hct_t${q}}")
      elseif(_hct_t${b} MATCHES "^[A-Za-z_$]")
        set(names "${_hct_t${b}}")
      endif()
    endif()
  elseif(t MATCHES "^(struct|class|union|enum)$")
    _handle_record_member_type()
  endif()

  if(last LESS 0)
    _handle_record_member_declaration()
  endif()

  if("friend" IN_LIST flags)
    set(kind friend)
  elseif(kind STREQUAL "data" AND "static" IN_LIST flags)
    set(kind static)
  endif()
  # No preprocessor line inside a member, but in a function's body.
  set(q ${j})
  set(skip_from -1)
  set(skip_to -1)
  if(body MATCHES "^([0-9]+):([0-9]+)$")
    set(skip_from ${CMAKE_MATCH_1})
    set(skip_to ${CMAKE_MATCH_2})
  endif()
  while(q LESS last)
    if(q EQUAL skip_from)
      set(q ${skip_to})
    elseif(_hct_t${q} MATCHES "^#")
      _handle_record_fail(${out} ${j} ${last} ${q} "preprocessor line inside a member")
      set(${out}_ERROR "${${out}_ERROR}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR q "${q} + 1")
  endwhile()
  list(REMOVE_DUPLICATES flags)
  set(${out}_KIND ${kind} PARENT_SCOPE)
  set(${out}_LAST ${last} PARENT_SCOPE)
  set(${out}_NAMES "${names}" PARENT_SCOPE)
  set(${out}_FLAGS "${flags}" PARENT_SCOPE)
endfunction()

cmake_policy(POP)
