# What a library's public headers mark for export, read from the
# preprocessor's output of a unit that includes one, as a client compiles it:
# the export macro's expansion where the macro stood, so that a mark that the
# build leaves out (#ifdef) is absent. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/export_mark_regex.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/export_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/export_places.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/export_free_marks.cmake")

# Adds a mark to the lists of the calling function: `owner` the class that
# declares it ("" for a function at namespace scope or a friend), `name` as
# record.cmake names it, `expect` must (a declaration that the macro marks),
# defined (a member of a class marked whole: where the library defines it),
# may (defined in the body or outside it in the headers, defaulted, or in a
# class nested in one marked whole) or free;
# `at` its FILE:LINE.
macro(_export_add owner name expect at)
  if("${owner}" STREQUAL "")
    handle_export_name("${name}" _ea_kind _ea_scope _ea_name)
  else()
    handle_export_name("${owner}::${name}" _ea_kind _ea_scope _ea_name)
  endif()
  # "-" for no scope or owner: a list keeps no empty element first.
  if("${_ea_scope}" STREQUAL "")
    set(_ea_scope -)
  endif()
  set(_ea_owner "${owner}")
  if("${_ea_owner}" STREQUAL "")
    set(_ea_owner -)
  endif()
  list(APPEND m_scopes "${_ea_scope}")
  list(APPEND m_names "${_ea_name}")
  list(APPEND m_owners "${_ea_owner}")
  list(APPEND m_expect "${expect}")
  list(APPEND m_where "${at}")
endmacro()

# Reads the preprocessed unit `file` for the marks that match the regular
# expression `mark`, and sets, each list an element a mark:
#   <prefix>_SCOPES, _NAMES   its name, as handle_export_name() reads it
#   <prefix>_OWNERS           the class whose member it marks, "-" for a
#                             function at namespace scope or a friend (and
#                             "-" in _SCOPES for no scope)
#   <prefix>_EXPECT           must, defined, may or free (_export_add)
#   <prefix>_WHERE            FILE:LINE of the declaration or the mark
# and, an element a class that the headers define (nested ones named
# Outer::Inner): <prefix>_CLASSES, _CLASS_WHERE, and _CLASS_WHOLE (TRUE where
# it is marked whole, in its head or by the class around it); the member
# types that they declare, <prefix>_TYPES (Class::Name), _TYPE_WHERE and
# _TYPE_KEYS (struct, class or union, as declared);
# <prefix>_CHECKED, the name among _CLASSES of `class`, "" where the text does
# not define it, with <prefix>_ERROR, why the reader could not read it;
# <prefix>_INLINE, the names of its inline namespaces.
function(handle_export_marks file mark class prefix)
  file(READ "${file}" pp)
  handle_export_user_text("${pp}" text where)
  handle_cpp_mask("${text}" masked plain)
  foreach(v m_scopes m_names m_owners m_expect m_where names bodies types type_where type_keys order classes class_where whole)
    set(${v} "")
  endforeach()
  set(checked "")
  # The classes, found by their heads, each read by its name; the class
  # checked by the name that the call gives.
  set(ws "[ \t\r\n]")
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(class|struct)${ws}+[^;{}]*{" heads "${masked}")
  set(wanted "")
  foreach(head IN LISTS heads)
    # A whole name, qualified or not: in `class T> std::vector<T> as() const
    # {`, a member template's, or `class [[gnu::visibility("default")]] F {`,
    # `std:` and `gnu:` are none.
    set(identifier "[A-Za-z_][A-Za-z0-9_]*")
    if(head MATCHES "(^|[^A-Za-z0-9_:])(${identifier}(::${identifier})*)${ws}*(final${ws}*)?(:[^:][^{]*)?{$")
      list(APPEND wanted "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES wanted)
  if(NOT class STREQUAL "")
    list(PREPEND wanted "${class}")
  endif()
  set(n 0)
  while(wanted)
    list(POP_FRONT wanted name)
    handle_read_record(text "${name}" read)
    if(name STREQUAL class)
      set(${prefix}_ERROR "${read_ERROR}" PARENT_SCOPE)
    endif()
    if(NOT read_FOUND OR NOT read_ERROR STREQUAL "" OR "${read_BODY_BEGIN}" IN_LIST bodies)
      continue()
    endif()
    if(name STREQUAL class)
      set(checked ${n})
    endif()
    list(APPEND names "${name}")
    list(APPEND bodies ${read_BODY_BEGIN})
    foreach(v LINE BODY_END HEAD ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_FLAGS)
      set(c${n}_${v} "${read_${v}}")
    endforeach()
    # The members that the headers define outside the body: inline there.
    handle_read_member_definitions(text "${name}" outside)
    set(c${n}_OUTSIDE "${outside_NAMES}")
    # The classes that it defines, by their full names: a short one may name
    # several. An unnamed type (`enum { A };`) has no name to read it by.
    foreach(kind begin end item IN ZIP_LISTS read_ITEM_KINDS read_ITEM_BEGINS read_ITEM_ENDS read_ITEM_NAMES)
      math(EXPR length "${end} - ${begin}")
      string(SUBSTRING "${masked}" ${begin} ${length} declaration)
      if(kind STREQUAL "type" AND NOT item STREQUAL "" AND declaration MATCHES "^[^(]*{")
        list(APPEND wanted "${name}::${item}")
      endif()
    endforeach()
    list(APPEND order "${read_BODY_BEGIN}:${n}")
    math(EXPR n "${n} + 1")
  endwhile()
  list(SORT order COMPARE NATURAL)
  list(TRANSFORM order REPLACE "^[0-9]+:" "")
  # Each class's name through the classes that enclose it, and whether it is
  # marked whole; then its members.
  math(EXPR last "${n} - 1")
  # In the order of the text, which names the enclosing classes first.
  foreach(c IN LISTS order)
    list(GET names ${c} name)
    string(REGEX REPLACE "^.*::" "" short "${name}")
    list(GET bodies ${c} begin)
    set(c${c}_WHOLE FALSE)
    if(c${c}_HEAD MATCHES "${mark}")
      set(c${c}_WHOLE TRUE)
    endif()
    set(c${c}_OWN ${c${c}_WHOLE})
    set(around "")
    foreach(d RANGE 0 ${last})
      list(GET bodies ${d} b)
      if(b LESS begin AND c${d}_BODY_END GREATER begin)
        if(around STREQUAL "" OR b GREATER around_begin)
          set(around ${d})
          set(around_begin ${b})
        endif()
      endif()
    endforeach()
    if(NOT around STREQUAL "")
      set(name "${c${around}_NAME}::${short}")
      if(c${around}_WHOLE)
        set(c${c}_WHOLE TRUE)
      endif()
    endif()
    set(c${c}_NAME "${name}")
    list(APPEND classes "${name}")
    math(EXPR line "${c${c}_LINE} - 1")
    list(GET where ${line} at)
    set(c${c}_WHERE "${at}")
    list(APPEND class_where "${at}")
    list(APPEND whole ${c${c}_WHOLE})
    _export_members(${c})
  endforeach()
  _export_free_marks()
  if(NOT checked STREQUAL "")
    set(checked "${c${checked}_NAME}")
  endif()
  set(${prefix}_CHECKED "${checked}" PARENT_SCOPE)
  foreach(v SCOPES NAMES OWNERS EXPECT WHERE)
    string(TOLOWER "m_${v}" list)
    set(${prefix}_${v} "${${list}}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_CLASSES "${classes}" PARENT_SCOPE)
  set(${prefix}_CLASS_WHERE "${class_where}" PARENT_SCOPE)
  set(${prefix}_CLASS_WHOLE "${whole}" PARENT_SCOPE)
  set(${prefix}_TYPES "${types}" PARENT_SCOPE)
  set(${prefix}_TYPE_WHERE "${type_where}" PARENT_SCOPE)
  set(${prefix}_TYPE_KEYS "${type_keys}" PARENT_SCOPE)
  # The inline namespaces, which a client's names leave out.
  string(REGEX MATCHALL "inline${ws}+namespace${ws}+[A-Za-z_][A-Za-z0-9_]*" inline "${masked}")
  list(TRANSFORM inline REPLACE "^.*[ \t\r\n]" "")
  set(${prefix}_INLINE "${inline}" PARENT_SCOPE)
endfunction()

# For handle_export_marks(): the marks of class `c`'s members. A member of a
# class marked whole is expected where the library defines it, and its
# implicit copies and destructor, which the library may emit, are allowed.
macro(_export_members c)
  set(_em_owner "${c${c}_NAME}")
  foreach(kind begin end item flags IN ZIP_LISTS c${c}_ITEM_KINDS c${c}_ITEM_BEGINS c${c}_ITEM_ENDS c${c}_ITEM_NAMES
                                                 c${c}_ITEM_FLAGS)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${text}" ${begin} ${length} declaration)
    if(kind STREQUAL "type" AND NOT declaration MATCHES "\\(")
      list(APPEND types "${_em_owner}::${item}")
      handle_export_where(${begin} at)
      list(APPEND type_where "${at}")
      set(_em_key struct)
      if(declaration MATCHES "^[ \t\r\n]*(class|union)[^A-Za-z0-9_]")
        set(_em_key "${CMAKE_MATCH_1}")
      endif()
      list(APPEND type_keys ${_em_key})
      continue()
    elseif(NOT kind MATCHES "^(function|static|friend)$" OR flags MATCHES "(^|,)deleted(,|$)"
           OR (kind STREQUAL "friend" AND NOT declaration MATCHES "\\("))
      continue()
    endif()
    set(marked FALSE)
    if(declaration MATCHES "${mark}")
      set(marked TRUE)
    endif()
    set(inline FALSE)
    if(flags MATCHES "(^|,)(inline_body|defaulted|constexpr)(,|$)" OR item IN_LIST c${c}_OUTSIDE
       OR (kind STREQUAL "static" AND declaration MATCHES "(^|[^A-Za-z0-9_])inline[^A-Za-z0-9_]"))
      set(inline TRUE)
    endif()
    # What the library must export of it, from its mark and its flags.
    set(expect "")
    if(kind STREQUAL "friend")
      set(_em_in "")
      if(marked)
        set(expect must)
      endif()
    else()
      set(_em_in "${_em_owner}")
      if(marked AND NOT flags MATCHES "(^|,)pure(,|$)")
        set(expect must)
      elseif(marked OR c${c}_OWN)
        set(expect defined)
      elseif(c${c}_WHOLE)
        set(expect may)
      endif()
    endif()
    if(expect AND inline)
      set(expect may)
    endif()
    if(expect)
      handle_export_where(${begin} at)
      _export_add("${_em_in}" "${item}" ${expect} "${at}")
    endif()
  endforeach()
  if(c${c}_WHOLE)
    string(REGEX REPLACE "^.*::" "" _em_short "${_em_owner}")
    foreach(item "${_em_short}" "~${_em_short}" "operator=")
      _export_add("${_em_owner}" "${item}" may "${c${c}_WHERE}")
    endforeach()
  endif()
endmacro()

cmake_policy(POP)
