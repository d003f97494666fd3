# Fails unless the shared library LIBRARY exports, of what is CLASS's own and
# what the objects that define CLASS's members define besides, exactly what
# the library's public headers mark for export, as a client compiles them.
# PREPROCESSED: the preprocessor's output of a unit for each public header,
# compiled as a client of the library compiles it, the first for CLASS's own
# header (HEADER); MARK_FILE: the expansion of the export macro MACRO that
# such a client sees, which marks a declaration, a class's head (then every
# member that the class declares, and its nested classes'), or an explicit
# instantiation of a class template (then every member that the template
# declares). What any of those headers marks may be exported; what CLASS's
# header marks of CLASS must be, and where CLASS is marked whole, every
# member that the library defines, and, where the library defines CLASS's
# vtable, its vtable, typeinfo and (ELF) typeinfo name, which a client's
# dynamic_cast and catch need. A function of the record RECORD must not be
# exported, and an export may name the record only through a pointer, a
# reference or a smart pointer. OBJECTS, the library's objects: those that
# define a member of CLASS are this class's; the members of the headers'
# other classes are left to their own calls. The table is ELF's dynamic
# symbol table (FORMAT elf NM) or a DLL's export table (FORMAT pe OBJDUMP).
# What the standard library's templates instantiate in the library (in
# namespace std or __gnu_cxx, and the global operators new and delete) is
# shown and left aside.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/script_arguments.cmake")
handle_script_arguments(REQUIRED FORMAT NM CXXFILT LIBRARY OBJECTS PREPROCESSED MARK_FILE MACRO HEADER CLASS RECORD
                        WORK_DIR)
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_marks.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/class_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_mark_index.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_symbols.cmake")
list(GET FORMAT 0 format)
list(GET FORMAT 1 tool)

# The class by the name that the headers define it under: its template
# arguments left out, an alias followed (Cache<int>, IntCache: Cache).
list(GET PREPROCESSED 0 first)
file(READ "${first}" first_text)
handle_cpp_compact(first_text first_unit)
handle_defined_name(first_unit_TEXT "${CLASS}" CLASS)

# The marks of every header, and those that CLASS's header must see exported.
file(READ "${MARK_FILE}" expansion)
string(STRIP "${expansion}" expansion)
handle_export_mark_regex("${expansion}" mark)
list(REMOVE_DUPLICATES PREPROCESSED)
foreach(file IN LISTS PREPROCESSED)
  handle_export_marks("${file}" "${mark}" "${CLASS}" read)
  if(NOT DEFINED checked)
    if(NOT read_CHECKED)
      message(FATAL_ERROR "the headers that a client of ${HEADER} compiles do not define ${CLASS}, as the reader "
                          "reads them: ${read_ERROR}")
    endif()
    set(checked "${read_CHECKED}")
    list(FIND read_CLASSES "${checked}" at)
    list(GET read_CLASS_WHERE ${at} checked_where)
    list(GET read_CLASS_WHOLE ${at} checked_whole)
    list(LENGTH read_NAMES first_count)
  endif()
  foreach(v SCOPES NAMES OWNERS WHERE EXPECT CLASSES CLASS_WHERE CLASS_WHOLE TYPES TYPE_WHERE INLINE)
    string(TOLOWER "all_${v}" list)
    list(APPEND ${list} ${read_${v}})
  endforeach()
endforeach()
string(REGEX REPLACE ":[0-9]+$" "" checked_header "${checked_where}")
list(JOIN PREPROCESSED ", " shown)
message(STATUS "${MACRO} expands to ${expansion} for a client; marks read through the preprocessor: ${shown}")
if(checked_whole)
  message(STATUS "${checked_where} marks the whole class ${checked} with ${MACRO}")
endif()

handle_export_index_marks(${first_count} "${checked}" "${checked_header}" expected)
if(expected STREQUAL "")
  message(FATAL_ERROR "${checked_header} marks nothing of ${checked} with ${MACRO}, as a client compiles it")
endif()

# The library's exports and its objects' definitions, with their names.
handle_export_table("${format}" "${tool}" "${LIBRARY}" exported)
handle_export_object_symbols("${NM}" "${OBJECTS}" defined)
set(symbols ${exported} ${defined_ALL})
list(REMOVE_DUPLICATES symbols)
set(standard_symbol "^_Z((T[ISV]|GVZ?|Z)?N?K?(St|Sa|Sb|Ss|Si|So|Sd|9__gnu_cxx)|nw|na|dl|da)")
list(FILTER symbols EXCLUDE REGEX "${standard_symbol}")
handle_export_demangle("${CXXFILT}" "${WORK_DIR}" name ${symbols})
foreach(symbol IN LISTS symbols)
  handle_export_name("${name_${symbol}}" kind_${symbol} scope_${symbol} short_${symbol} ${all_inline})
  handle_export_mark_of("${scope_${symbol}}" "${short_${symbol}}" mark_${symbol})
endforeach()
# The objects that define a member of CLASS, and what they define.
list(LENGTH OBJECTS count)
math(EXPR last "${count} - 1")
set(judged "")
foreach(i RANGE 0 ${last})
  set(own FALSE)
  foreach(symbol IN LISTS defined_${i})
    if(DEFINED scope_${symbol} AND NOT kind_${symbol} STREQUAL "table")
      handle_export_in_class("${scope_${symbol}}" "${checked}" own)
      if(own)
        break()
      endif()
    endif()
  endforeach()
  if(own)
    list(GET OBJECTS ${i} object)
    message(STATUS "${object} defines members of ${checked}")
    foreach(symbol IN LISTS defined_${i})
      set(judged_${symbol} TRUE)
    endforeach()
  endif()
endforeach()

set(failures "")
set(standard "")
set(seen "")
string(REGEX REPLACE "EXPORT$" "NO_EXPORT" no_export "${MACRO}")
handle_regex_escape(record "${RECORD}")
set(record "([A-Za-z_][A-Za-z0-9_]*::)*${record}")
foreach(symbol IN LISTS exported)
  if(symbol MATCHES "${standard_symbol}")
    list(APPEND standard "${symbol}")
    continue()
  endif()
  set(name "${name_${symbol}}")
  foreach(j IN LISTS mark_${symbol})
    set(exported_${j} TRUE)
  endforeach()
  set(j "")
  if(NOT "${mark_${symbol}}" STREQUAL "")
    list(GET mark_${symbol} 0 j)
  endif()
  if(NOT judged_${symbol} OR name IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${name}")
  set(scope "${scope_${symbol}}")
  handle_export_in_class("${scope}" "${RECORD}" of_record)
  handle_export_in_class("${scope}" "${checked}" own)
  # The class, of those that the headers define, that it belongs to.
  set(owner "")
  foreach(class class_where whole IN ZIP_LISTS all_classes all_class_where all_class_whole)
    handle_export_in_class("${scope}" "${class}" in)
    if(in AND (own OR NOT class STREQUAL checked))
      set(owner "${class}")
      set(owner_where "${class_where}")
      set(owner_whole ${whole})
    endif()
  endforeach()
  if(of_record)
    set(advice "build the library with hidden visibility (CXX_VISIBILITY_PRESET hidden)")
    foreach(type where IN ZIP_LISTS all_types all_type_where)
      handle_export_in_class("${type}" "${RECORD}" declared)
      if(declared)
        string(REGEX REPLACE "^.*::" "" short "${type}")
        string(CONCAT advice "declare the record with ${no_export} (struct ${no_export} ${short};, at ${where}), "
                      "the macro that generate_export_header defines beside ${MACRO}: a record nested in an exported "
                      "class takes its visibility, even under -fvisibility=hidden")
      endif()
    endforeach()
    string(APPEND failures "\n  it exports ${name}, a function of the record ${RECORD}, which shows the record's "
                           "layout to its clients: ${advice}.")
    continue()
  elseif(NOT own AND NOT owner STREQUAL "")
    message(STATUS "left to the check of ${owner} (${owner_where}): ${name}")
    continue()
  elseif(kind_${symbol} STREQUAL "table" AND own AND owner_whole)
    message(STATUS "exported, as ${owner_where} marks ${owner} whole: ${name}")
  elseif(kind_${symbol} STREQUAL "table" AND own)
    string(APPEND failures "\n  it exports ${name}, which only a class that ${MACRO} marks whole exports: ${owner}, "
                           "declared at ${owner_where}, is not.")
    continue()
  elseif(NOT j STREQUAL "")
    list(GET all_where ${j} where)
    message(STATUS "exported, as ${where} marks it: ${name}")
  elseif(own)
    string(APPEND failures "\n  it exports ${name}, a member of ${owner}, which no header marks with ${MACRO} "
                           "(${owner} is declared at ${owner_where}).")
    continue()
  else()
    string(APPEND failures "\n  it exports ${name}, which the objects that define ${checked}'s members define and no "
                           "header declares with ${MACRO}: give it internal linkage (static, or an unnamed namespace), "
                           "or build the library with hidden visibility (CXX_VISIBILITY_PRESET hidden).")
    continue()
  endif()
  # The record by name only: through a pointer, a reference or a smart pointer.
  string(REGEX REPLACE "std::(unique_ptr|shared_ptr|weak_ptr|default_delete)<${record}( const)?(, std::default_delete<${record}( const)?> )?>"
                       "@" by_name "${name}")
  string(REGEX REPLACE "${record}( const| volatile)*( ?[*&])" "@" by_name "${by_name}")
  if(by_name MATCHES "(^|[^A-Za-z0-9_])${record}([^A-Za-z0-9_]|$)")
    string(APPEND failures "\n  it exports ${name}, which takes or gives the record ${RECORD} itself, not through a "
                           "pointer, a reference or a smart pointer: its layout reaches every client.")
  endif()
endforeach()
if(standard)
  handle_export_demangle("${CXXFILT}" "${WORK_DIR}" std ${standard})
  set(shown "")
  foreach(symbol IN LISTS standard)
    list(APPEND shown "${std_${symbol}}")
  endforeach()
  list(REMOVE_DUPLICATES shown)
  list(JOIN shown "\n  " shown)
  message(STATUS "exported too, the standard library's templates as the library instantiates them:\n  ${shown}")
endif()

# What CLASS's header marks, exported; of a class marked whole, what the
# library defines, and its vtable's symbols where it defines its vtable.
foreach(symbol IN LISTS defined_ALL)
  foreach(j IN LISTS mark_${symbol})
    set(defines_mark_${j} TRUE)
  endforeach()
endforeach()
foreach(j IN LISTS expected)
  list(GET all_scopes ${j} scope)
  list(GET all_names ${j} name)
  list(GET all_where ${j} where)
  list(GET all_expect ${j} expect)
  set(shown "${name}")
  if(NOT scope STREQUAL "-")
    set(shown "${scope}::${name}")
  endif()
  if(exported_${j})
    continue()
  elseif(expect STREQUAL "defined" AND defines_mark_${j})
    string(APPEND failures "\n  ${where} declares ${shown}, which the library defines and ${MACRO} marks with the "
                           "whole class ${checked}, but it does not export it.")
  elseif(NOT expect STREQUAL "defined")
    string(APPEND failures "\n  ${where} marks ${shown} with ${MACRO}, but it does not export it.")
  endif()
endforeach()
if(checked_whole)
  set(tables "vtable" "typeinfo")
  if(NOT format STREQUAL "pe")
    list(APPEND tables "typeinfo name")
  endif()
  foreach(symbol IN LISTS defined_ALL)
    if(kind_${symbol} STREQUAL "table" AND short_${symbol} STREQUAL "vtable" AND name_${symbol} MATCHES "^vtable for (.*)$")
      set(of "${CMAKE_MATCH_1}")
      handle_export_in_class("${scope_${symbol}}" "${checked}" own)
      if(own AND (scope_${symbol} STREQUAL checked OR scope_${symbol} MATCHES "::${checked}$"))
        foreach(table IN LISTS tables)
          if(NOT "${table} for ${of}" IN_LIST seen)
            string(APPEND failures "\n  it does not export ${table} for ${of}, which it defines: ${checked_where} marks "
                                   "${checked} whole with ${MACRO}, and a client's dynamic_cast and catch across the "
                                   "library need it.")
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
endif()
if(failures)
  message(FATAL_ERROR "${LIBRARY} does not export exactly what the headers mark of ${checked} with ${MACRO}:${failures}")
endif()
message(STATUS "${LIBRARY} exports exactly what the headers mark of ${checked} with ${MACRO}")
