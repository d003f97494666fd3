# A class that hides its record, as the checks read it from the text that a
# client compiles (the user part of the header's preprocessed text): where
# it is defined, its template parameters, its bases, its data members, and
# its pointer to the record, its own or the one that it inherits from a
# base, as a private-class hierarchy holds it (a base's `d_ptr` to the
# base's record, from which the class's record derives). include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/preprocessed_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/class_names.cmake")

# Sets, for the data members of the class read as <class>
# (handle_read_record()'s prefix) from the text in <text_var> that are owning
# pointers, raw pointers, std::unique_ptr or std::shared_ptr, to a class that
# the text does not define: <out>_NAMES, their names; <out>_POINTEES, what
# each points to, as written, or, where it is written through an alias
# (parser_state_t* for `typedef struct parser_state parser_state_t;`, or
# parser_handle for `typedef parser_state* parser_handle;`), the
# "::"-rooted class that the alias names; <out>_KINDS, raw, unique or
# shared. A class
# counts as defined where the text defines it, or, given DEFINED, where its
# last name is in that list of names; a template parameter of the class
# (`T* m_data` in a smart pointer of the library's own) is no record.
function(handle_pimpl_owning_pointers text_var class out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "DEFINED" "")
  set(found_names "")
  set(found_pointees "")
  set(found_kinds "")
  foreach(kind begin end names IN ZIP_LISTS ${class}_ITEM_KINDS ${class}_ITEM_BEGINS ${class}_ITEM_ENDS
                                            ${class}_ITEM_NAMES)
    if(NOT kind STREQUAL "data")
      continue()
    endif()
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} declaration)
    string(REGEX REPLACE "[ \t\r\n]+" " " declaration "${declaration}")
    set(name "((::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*)")
    set(pointee "")
    # A record held const (shared_ptr<const Impl>, Impl const*) is one too.
    if(declaration MATCHES "(^|[^A-Za-z0-9_])(std::)?(unique|shared)_ptr ?< ?(const )?(struct |class )?${name} ?(const ?)?>")
      set(pointee "${CMAKE_MATCH_6}")
      set(pointer "${CMAKE_MATCH_3}")
    elseif(declaration MATCHES "^(mutable |const )*(struct |class )?(const )?${name} ?(const ?)?\\* ?(const )?[A-Za-z_]")
      set(pointee "${CMAKE_MATCH_4}")
      set(pointer raw)
    elseif(declaration MATCHES "^(mutable |const )*(struct |class )?(const )?${name} ?(const )?[A-Za-z_]")
      # A pointer that an alias hides (typedef parser_state* parser_handle;).
      set(pointee "${CMAKE_MATCH_4}")
      set(pointer alias)
    endif()
    if(pointee STREQUAL "" OR pointee MATCHES "^(::)?(std::|char$|int$|void$|bool$)")
      continue()
    endif()
    if(${class}_TEMPLATE MATCHES "(^|,)[ ]*(class|typename)[ .]*${pointee}[ ]*(=|,|$)")
      continue()
    endif()
    # A record named through an alias, the class that it names: one
    # pointer, the alias's or the member's, and never two.
    handle_aliased_class(${text_var} "${pointee}" aliased)
    if(pointer STREQUAL "alias")
      if(NOT aliased_POINTER)
        continue()
      endif()
      set(pointer raw)
    elseif(aliased_POINTER)
      continue()
    endif()
    if(aliased_CLASS)
      set(pointee "${aliased_CLASS}")
    endif()
    if(DEFINED arg_DEFINED)
      string(REGEX REPLACE "^.*::" "" last "${pointee}")
      if(last IN_LIST ${arg_DEFINED})
        continue()
      endif()
    else()
      handle_read_record(${text_var} "${pointee}" defined)
      if(defined_FOUND)
        continue()
      endif()
    endif()
    string(REPLACE "," ";" names "${names}")
    list(GET names 0 member)
    list(APPEND found_names "${member}")
    list(APPEND found_pointees "${pointee}")
    list(APPEND found_kinds "${pointer}")
  endforeach()
  set(${out}_NAMES "${found_names}" PARENT_SCOPE)
  set(${out}_POINTEES "${found_pointees}" PARENT_SCOPE)
  set(${out}_KINDS "${found_kinds}" PARENT_SCOPE)
endfunction()

# Reads, from the text in <text_var>, the class <class>, as a client names it
# (Widget, ui::Widget, Cache<int>, an alias of one), whose record a client
# names <record>, and sets in the caller's scope:
#   <out>_FOUND     whether the text defines it
#   <out>_ERROR     "" or why it cannot be read, with its file and line
#   <out>_FILE, <out>_LINE  where it is defined, as the line markers say
#   <out>_CLASS     the name of its definition, without template arguments
#   <out>_SYMBOL    that name as its symbols carry it, its inline namespaces
#                   in (ns::v2::Widget for a client's ns::Widget)
#   <out>_SCOPE, <out>_SCOPE_KINDS, <out>_TEMPLATE, <out>_BASES,
#   <out>_BASE_NAMES, <out>_ITEM_KINDS, <out>_ITEM_BEGINS, <out>_ITEM_ENDS,
#   <out>_ITEM_NAMES, <out>_ITEM_FLAGS  as handle_read_record() reads its
#                   definition
#   <out>_POLYMORPHIC  TRUE where it declares a virtual function
#   <out>_MEMBERS   the names of its own non-static data members
#   <out>_POINTER   its pointer to the record: the data member that names the
#                   record, or, where there is none, the owning pointer that
#                   a base holds (private-class hierarchy); "" where neither
#   <out>_OWNER     the class that declares the pointer, as a client names it
#                   from the class's scope: <class>, or a base
#   <out>_POINTEE   what the inherited pointer points to (the base's record)
#   <out>_INHERITED TRUE where the pointer is a base's
function(handle_read_pimpl_class text_var class record out)
  foreach(v FOUND ERROR FILE LINE CLASS SYMBOL SCOPE SCOPE_KINDS TEMPLATE BASES BASE_NAMES POLYMORPHIC MEMBERS POINTER
            OWNER POINTEE INHERITED ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_FLAGS)
    set(${out}_${v} "" PARENT_SCOPE)
  endforeach()
  set(${out}_FOUND FALSE PARENT_SCOPE)
  # The name, its template arguments left out, through an alias.
  handle_defined_name(${text_var} "${class}" plain_name)
  handle_read_record(${text_var} "${plain_name}" cls)
  if(NOT cls_FOUND)
    return()
  endif()
  set(${out}_FOUND TRUE PARENT_SCOPE)
  set(at "${cls_BODY_BEGIN}")
  if(at STREQUAL "")
    set(at "${cls_BEGIN}")
  endif()
  set(file "")
  set(line "${cls_LINE}")
  if(NOT at STREQUAL "")
    handle_cpp_origin(${text_var} ${at} file line)
  endif()
  set(${out}_FILE "${file}" PARENT_SCOPE)
  set(${out}_LINE "${line}" PARENT_SCOPE)
  if(cls_ERROR)
    set(${out}_ERROR "${file}:${line}: ${class} cannot be read: line ${cls_ERROR} of its text" PARENT_SCOPE)
    return()
  endif()
  set(${out}_CLASS "${plain_name}" PARENT_SCOPE)
  # The scopes that enclose the definition, as the walk of scopes sees them,
  # hold the inline namespaces that a client's name leaves out.
  string(REGEX REPLACE "^.*::" "" last "${plain_name}")
  string(REGEX REPLACE "^::" "" symbol "${cls_SCOPE}::${last}")
  set(${out}_SYMBOL "${symbol}" PARENT_SCOPE)
  foreach(v SCOPE SCOPE_KINDS TEMPLATE ITEM_KINDS ITEM_BEGINS ITEM_ENDS ITEM_NAMES ITEM_FLAGS)
    set(${out}_${v} "${cls_${v}}" PARENT_SCOPE)
  endforeach()
  set(${out}_BASES "${cls_BASES}" PARENT_SCOPE)
  set(${out}_BASE_NAMES "${cls_BASE_NAMES}" PARENT_SCOPE)
  set(polymorphic FALSE)
  foreach(flags IN LISTS cls_ITEM_FLAGS)
    if(flags MATCHES "(^|,)virtual(,|$)")
      set(polymorphic TRUE)
    endif()
  endforeach()
  set(${out}_POLYMORPHIC ${polymorphic} PARENT_SCOPE)
  set(${out}_MEMBERS "${cls_NAMES}" PARENT_SCOPE)

  # Its own pointer: the data member whose declaration names the record,
  # or an alias of it.
  string(REGEX REPLACE "^.*::" "" record_name "${record}")
  foreach(kind begin end names IN ZIP_LISTS cls_ITEM_KINDS cls_ITEM_BEGINS cls_ITEM_ENDS cls_ITEM_NAMES)
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} declaration)
    set(names_record FALSE)
    if(kind STREQUAL "data")
      handle_member_names_record(${text_var} "${declaration}" "${record_name}" names_record)
    endif()
    if(names_record)
      string(REPLACE "," ";" names "${names}")
      list(GET names 0 member)
      set(${out}_POINTER "${member}" PARENT_SCOPE)
      set(${out}_OWNER "${class}" PARENT_SCOPE)
      set(${out}_INHERITED FALSE PARENT_SCOPE)
      return()
    endif()
  endforeach()

  # Else the owning pointer of a base, or of a base of a base.
  string(REGEX REPLACE "::[^:]*$" "" scope "${plain_name}")
  if(scope STREQUAL plain_name)
    set(scope "")
  endif()
  set(queue "${cls_BASE_NAMES}")
  set(seen "")
  while(queue)
    list(POP_FRONT queue base)
    handle_list_decode(base "${base}")
    handle_name_without_arguments("${base}" base_plain)
    if(base_plain IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${base_plain}")
    # Looked up from the class's scope outwards.
    set(found FALSE)
    set(at "${scope}")
    while(TRUE)
      set(candidate "${base_plain}")
      if(at AND NOT base_plain MATCHES "^::")
        set(candidate "${at}::${base_plain}")
      endif()
      handle_read_record(${text_var} "${candidate}" b)
      if(b_FOUND AND NOT b_ERROR)
        set(found TRUE)
        break()
      endif()
      if(at STREQUAL "")
        break()
      endif()
      handle_name_scope("${at}" at)
    endwhile()
    if(NOT found)
      continue()
    endif()
    handle_pimpl_owning_pointers(${text_var} b held)
    if(held_NAMES)
      list(GET held_NAMES 0 held_name)
      list(GET held_POINTEES 0 held_pointee)
      set(${out}_POINTER "${held_name}" PARENT_SCOPE)
      set(${out}_OWNER "${candidate}" PARENT_SCOPE)
      set(${out}_POINTEE "${held_pointee}" PARENT_SCOPE)
      set(${out}_INHERITED TRUE PARENT_SCOPE)
      return()
    endif()
    list(APPEND queue ${b_BASE_NAMES})
  endwhile()
endfunction()

cmake_policy(POP)
