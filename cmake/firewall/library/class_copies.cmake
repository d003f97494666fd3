# What the call on a class is told of a library's class, as configuring reads
# it in the headers' text: what a copy of the class does. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/class_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_all.cmake")

# Sets `var` to what a copy of `class`, as a client names it, does, as
# handle_firewall_copy_of() says it: the class read as <c> among <all>'s
# records of the text in <text_var> (handle_read_all_records()'s), its bases
# found among them, `pointer` its pointer's kind, `inherited` whether a base
# holds it. But DELETED, with <var>_WHY saying why (empty otherwise), where
# a copy would share a raw pointer that a destructor declared beside it
# deletes, the class's own or, for an inherited pointer, its base's: every
# copy would delete the record again, so the copies must not compile.
function(handle_firewall_class_copy text_var all c class pointer inherited var)
  set(bases "")
  math(EXPR last "${${all}_COUNT} - 1")
  foreach(base IN LISTS ${c}_BASE_NAMES)
    handle_list_decode(base "${base}")
    handle_name_without_arguments("${base}" base)
    string(REGEX REPLACE "^.*::" "" base_name "${base}")
    foreach(j RANGE 0 ${last})
      if(${all}_${j}_BARE MATCHES "(^|::)${base}$")
        set(${all}_${j}_NAME "${base_name}")
        list(APPEND bases ${all}_${j})
        break()
      endif()
    endforeach()
  endforeach()
  handle_name_without_arguments("${class}" plain)
  string(REGEX REPLACE "^.*::" "" name "${plain}")
  handle_firewall_copy_of(${text_var} ${c} "${name}" "${pointer}" "${bases}" copy)
  set(${var} "${copy}" PARENT_SCOPE)
  set(${var}_WHY "" PARENT_SCOPE)
  if(NOT copy STREQUAL "SHARED" OR NOT pointer STREQUAL "raw")
    return()
  endif()
  set(${c}_NAME "${name}")
  set(holders ${c})
  if(inherited)
    list(APPEND holders ${bases})
  endif()
  foreach(holder IN LISTS holders)
    _handle_firewall_declared_destructor(${holder} "${${holder}_NAME}" declared)
    if(declared)
      set(whose "its")
      if(NOT holder STREQUAL c)
        set(whose "its base ${${holder}_NAME}'s")
      endif()
      set(${var} DELETED PARENT_SCOPE)
      set(${var}_WHY "its copies are implicit and copy its raw pointer, which ${whose} declared destructor deletes: every copy would delete the record again, so its copies must not compile" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Sets `var` to what a copy of the class read as <c> from the text in
# <text_var> does, as COPY says it: DELETED where its copy constructor is
# deleted, or private or protected, as C++98 forbids a copy, so that no
# client's copy compiles, or not declared beside a move that is (the
# language deletes the implicit copy then), or implicit with a
# std::unique_ptr to the record or a base whose copy is deleted (`bases`,
# the prefixes of its bases as read, in order); DEFINED where it declares a public one that the library defines;
# SHARED where the
# copy shares the record, as an implicit or defaulted copy of a raw pointer or
# a std::shared_ptr does. `name` is the class's own name, `pointer` raw,
# unique or shared.
function(handle_firewall_copy_of text_var c name pointer bases var)
  set(copy "")
  set(moved FALSE)
  set(ws "[ \t\r\n]")
  foreach(kind begin end names flags access IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_BEGINS ${c}_ITEM_ENDS
                                                         ${c}_ITEM_NAMES ${c}_ITEM_FLAGS ${c}_ITEM_ACCESS)
    if(NOT kind STREQUAL "function" OR NOT (names STREQUAL name OR names STREQUAL "operator="))
      continue()
    endif()
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} declaration)
    # A move constructor or assignment, deleted or not.
    if(declaration MATCHES "\\(${ws}*${name}${ws}*(<[^>]*>)?${ws}*&&${ws}*[A-Za-z_0-9]*${ws}*\\)")
      set(moved TRUE)
      continue()
    elseif(NOT names STREQUAL name)
      continue()
    endif()
    if(NOT declaration MATCHES "\\([ \t\r\n]*(const[ \t\r\n]+)?${name}[ \t\r\n]*(<[^>]*>)?[ \t\r\n]*(const[ \t\r\n]*)?&[ \t\r\n]*[A-Za-z_0-9]*[ \t\r\n]*\\)")
      continue()
    endif()
    if(flags MATCHES "(^|,)deleted(,|$)" OR NOT access STREQUAL "public")
      set(copy DELETED)
    elseif(flags MATCHES "(^|,)(defaulted|inline_body)(,|$)")
      set(copy implicit)
    else()
      set(copy DEFINED)
    endif()
  endforeach()
  if(copy STREQUAL "" AND moved)
    set(copy DELETED)
  endif()
  if(copy STREQUAL "DELETED" OR copy STREQUAL "DEFINED")
    set(${var} ${copy} PARENT_SCOPE)
    return()
  endif()
  # Implicit or defaulted: what its members' and its bases' copies do.
  foreach(base IN LISTS bases)
    handle_firewall_copy_of(${text_var} ${base} "${${base}_NAME}" "" "" base_copy)
    if(base_copy STREQUAL "DELETED")
      set(${var} DELETED PARENT_SCOPE)
      return()
    endif()
  endforeach()
  if(pointer STREQUAL "unique")
    set(${var} DELETED PARENT_SCOPE)
  else()
    set(${var} SHARED PARENT_SCOPE)
  endif()
endfunction()

# Sets `var` to TRUE where the class read as <c>, named `name`, declares a
# destructor that is not defaulted, FALSE otherwise.
function(_handle_firewall_declared_destructor c name var)
  set(${var} FALSE PARENT_SCOPE)
  foreach(kind names flags IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_NAMES ${c}_ITEM_FLAGS)
    if(kind STREQUAL "function" AND names STREQUAL "~${name}" AND NOT flags MATCHES "(^|,)defaulted(,|$)")
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
