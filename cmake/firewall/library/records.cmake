# Where a library defines the records of its classes, and what the call on a
# class is told of it, as configuring finds them: the file that defines each
# record among the library's units (those of the object libraries that it
# links in among them) and its private headers; what a copy of the class
# does; and the macro that marks its exports. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../reader/class_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/record_all.cmake")

# Appends to `files_var` the headers that the files of `queue_var` include,
# and those that they include in turn, found as the compiler finds them:
# beside the including file for "...", then in `dirs`, the including
# target's include folders. Headers of the system, found in none, are left
# out; so are the folders' headers that no file includes.
function(_handle_firewall_included queue_var dirs files_var)
  set(files "${${files_var}}")
  set(queue "${${queue_var}}")
  while(queue)
    list(POP_FRONT queue file)
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    get_filename_component(here "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">].*$" "\\1;\\2" include "${line}")
      list(GET include 0 quote)
      list(GET include 1 name)
      set(where "${dirs}")
      if(quote STREQUAL "\"")
        list(PREPEND where "${here}")
      endif()
      foreach(dir IN LISTS where)
        if(EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
          file(REAL_PATH "${dir}/${name}" found)
          if(NOT found IN_LIST files)
            list(APPEND files "${found}")
            list(APPEND queue "${found}")
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${files_var} "${files}" PARENT_SCOPE)
endfunction()

# Sets `var` to the files where `target` may define its records: its units,
# and those of the object libraries whose objects it takes
# ($<TARGET_OBJECTS:...>, or linked with target_link_libraries()), each
# absolute; the headers beside them and among
# its sources, and those that they include from the targets' include folders
# (a src/detail/ header that a unit includes as "detail/data.h"); but
# `public`, the public headers.
function(handle_firewall_library_files target public var)
  set(queue ${target})
  # The object libraries that it links: CMake links their objects into it.
  get_target_property(linked ${target} LINK_LIBRARIES)
  foreach(library IN LISTS linked)
    string(REGEX REPLACE "::@.*$" "" library "${library}")
    if(TARGET "${library}")
      get_target_property(type "${library}" TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        list(APPEND queue "${library}")
      endif()
    endif()
  endforeach()
  set(seen "")
  set(files "")
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(sources ${t} SOURCES)
    get_target_property(dir ${t} SOURCE_DIR)
    set(units "")
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
        list(APPEND queue "${CMAKE_MATCH_1}")
      elseif(NOT source MATCHES "\\$<")
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${dir}")
        list(APPEND units "${source}")
        get_filename_component(folder "${source}" DIRECTORY)
        file(GLOB beside LIST_DIRECTORIES false "${folder}/*.h" "${folder}/*.hh" "${folder}/*.hpp" "${folder}/*.hxx")
        list(APPEND units ${beside})
      endif()
    endforeach()
    # Its include folders as written, those that a generator expression
    # gives left out.
    get_target_property(written ${t} INCLUDE_DIRECTORIES)
    set(dirs "")
    foreach(include IN LISTS written)
      if(include AND NOT include MATCHES "\\$<")
        get_filename_component(include "${include}" ABSOLUTE BASE_DIR "${dir}")
        list(APPEND dirs "${include}")
      endif()
    endforeach()
    list(APPEND files ${units})
    _handle_firewall_included(units "${dirs}" files)
  endwhile()
  list(REMOVE_DUPLICATES files)
  set(real_public "")
  foreach(header IN LISTS public)
    if(EXISTS "${header}")
      file(REAL_PATH "${header}" header)
    endif()
    list(APPEND real_public "${header}")
  endforeach()
  set(kept "")
  foreach(file IN LISTS files)
    if(EXISTS "${file}")
      file(REAL_PATH "${file}" real)
      if(NOT file IN_LIST public AND NOT real IN_LIST real_public AND NOT real IN_LIST kept)
        list(APPEND kept "${real}")
      endif()
    endif()
  endforeach()
  set(${var} "${kept}" PARENT_SCOPE)
endfunction()

# Sets, for each record of `records` (as clients name them), <out>_<I> to the
# file of `files` that defines it, its template arguments left out: the one
# whose definition has the record's full name (`struct Widget::Impl {` in
# namespace ui for ui::Widget::Impl), so that records of one name in other
# namespaces or classes are none of it; else, where none has, the one whose
# definition's head names it as a suffix of its full name (`class
# WidgetPrivate :` for ui::WidgetPrivate); "" where no file does, or "?a|b"
# where two do. Each file is read once.
function(handle_firewall_find_records records files out)
  set(found "")
  foreach(record IN LISTS records)
    handle_name_without_arguments("${record}" plain)
    set(definers_${plain} "")
    set(exact_${plain} "")
  endforeach()
  string(ASCII 1 mark)
  foreach(file IN LISTS files)
    file(READ "${file}" text)
    handle_read_record_names(text full_names)
    foreach(full IN LISTS full_names)
      handle_name_without_arguments("${full}" full)
      foreach(record IN LISTS records)
        handle_name_without_arguments("${record}" plain)
        if("::${plain}" STREQUAL full)
          list(APPEND exact_${plain} "${file}")
        endif()
      endforeach()
    endforeach()
    handle_cpp_mask("${text}" masked unused)
    string(REGEX MATCHALL "(struct|class)[ \t\r\n]+([A-Za-z_][A-Za-z0-9_]*[ \t\r\n]+)*([A-Za-z_][A-Za-z0-9_:<>, ]*)[ \t\r\n]*(final[ \t\r\n]*)?(:[^:;{][^;{]*)?{"
           heads "${masked}")
    foreach(head IN LISTS heads)
      # The name: the last word ahead of the bases' ":" or the "{", past
      # the class-key and the macros' words, "final" left out.
      while(head MATCHES "<[^<>]*>")
        string(REGEX REPLACE "<[^<>]*>" "" head "${head}")
      endwhile()
      string(REPLACE "::" "${mark}" head "${head}")
      string(REGEX REPLACE "[:{].*$" "" head "${head}")
      string(REPLACE "${mark}" "::" head "${head}")
      string(REGEX REPLACE "[ \t\r\n]+final[ \t\r\n]*$" "" head "${head}")
      string(STRIP "${head}" head)
      string(REGEX MATCH "[^ \t\r\n]+$" name "${head}")
      handle_name_without_arguments("${name}" name)
      foreach(record IN LISTS records)
        handle_name_without_arguments("${record}" plain)
        if(plain STREQUAL name OR plain MATCHES "::${name}$")
          list(APPEND definers_${plain} "${file}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(i 0)
  foreach(record IN LISTS records)
    handle_name_without_arguments("${record}" plain)
    if(exact_${plain})
      set(definers_${plain} "${exact_${plain}}")
    endif()
    list(REMOVE_DUPLICATES definers_${plain})
    list(LENGTH definers_${plain} count)
    if(count EQUAL 1)
      set(${out}_${i} "${definers_${plain}}" PARENT_SCOPE)
    elseif(count GREATER 1)
      list(JOIN definers_${plain} "|" both)
      set(${out}_${i} "?${both}" PARENT_SCOPE)
    else()
      set(${out}_${i} "" PARENT_SCOPE)
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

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
# client's copy compiles, or implicit with a std::unique_ptr to the record or
# a base whose copy is deleted (`bases`, the prefixes of its bases as read,
# in order); DEFINED where it declares a public one that the library defines;
# SHARED where the
# copy shares the record, as an implicit or defaulted copy of a raw pointer or
# a std::shared_ptr does. `name` is the class's own name, `pointer` raw,
# unique or shared.
function(handle_firewall_copy_of text_var c name pointer bases var)
  set(copy "")
  foreach(kind begin end names flags access IN ZIP_LISTS ${c}_ITEM_KINDS ${c}_ITEM_BEGINS ${c}_ITEM_ENDS
                                                         ${c}_ITEM_NAMES ${c}_ITEM_FLAGS ${c}_ITEM_ACCESS)
    if(NOT kind STREQUAL "function" OR NOT names STREQUAL name)
      continue()
    endif()
    math(EXPR length "${end} - ${begin}")
    string(SUBSTRING "${${text_var}}" ${begin} ${length} declaration)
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

# Sets `var` to the export macro of the class `name` in the header file
# `header` as it is written: the word that ends in _EXPORT in its head
# (`class WIDGET_EXPORT Widget`), or ahead of a declaration in its body, or
# in the header at all; "" where there is none.
function(handle_firewall_export_of header name var)
  file(READ "${header}" text)
  set(word "[A-Z][A-Z0-9_]*_EXPORT")
  set(${var} "" PARENT_SCOPE)
  if(text MATCHES "(class|struct)[ \t\r\n]+(${word})[ \t\r\n]+${name}[^A-Za-z0-9_;]")
    set(${var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  elseif(text MATCHES "(^|[^A-Za-z0-9_])(${word})([^A-Za-z0-9_]|$)")
    set(${var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endif()
endfunction()
