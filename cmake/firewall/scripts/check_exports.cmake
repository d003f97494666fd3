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
# vtable, its vtable, and (ELF) its typeinfo and typeinfo name, which a
# client's dynamic_cast and catch need. A function of the record RECORD must not be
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
handle_script_arguments(REQUIRED MARK_FILE OPTIONAL FORMAT NM CXXFILT LIBRARY OBJECTS PREPROCESSED MACRO HEADER CLASS
                        RECORD WORK_DIR MARKS_CACHE PREPROCESSED_LIST OBJECTS_LIST MODE)
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_mark_cache.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/class_names.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../reader/preprocessed_units.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_mark_index.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_symbols.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../exports/export_verdicts.cmake")
# Lists may come in files of their own, a line each, and FORMAT with a
# comma, for a command that a script runs.
if(PREPROCESSED_LIST)
  file(STRINGS "${PREPROCESSED_LIST}" PREPROCESSED)
endif()
if(OBJECTS_LIST)
  file(STRINGS "${OBJECTS_LIST}" OBJECTS)
endif()
string(REPLACE "," ";" FORMAT "${FORMAT}")
if(NOT MODE STREQUAL "index")
  list(GET FORMAT 0 format)
  list(GET FORMAT 1 tool)
endif()
# The class by the name that the headers define it under: its template
# arguments left out, an alias followed (Cache<int>, IntCache: Cache).
list(GET PREPROCESSED 0 first)
file(READ "${first}" first_text)
handle_cpp_compact(first_text first_unit)
if(NOT MODE STREQUAL "index")
  set(instance "")
  if(CLASS MATCHES "<(.*)>$")
    string(REPLACE " " "" instance "${CMAKE_MATCH_1}")
  endif()
  handle_defined_name(first_unit_TEXT "${CLASS}" CLASS)
endif()

# The marks of every header, and those that CLASS's header must see exported.
file(READ "${MARK_FILE}" expansion)
string(STRIP "${expansion}" expansion)
handle_export_mark_regex("${expansion}" mark)
list(REMOVE_DUPLICATES PREPROCESSED)
foreach(file IN LISTS PREPROCESSED)
  if(MARKS_CACHE)
    handle_export_cached_marks("${file}" "${mark}" "${CLASS}" "${MARKS_CACHE}" read)
  else()
    handle_export_marks("${file}" "${mark}" "${CLASS}" read)
  endif()
  if(MODE STREQUAL "index")
    continue()
  endif()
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
  foreach(v SCOPES NAMES OWNERS WHERE EXPECT CLASSES CLASS_WHERE CLASS_WHOLE TYPES TYPE_WHERE TYPE_KEYS INLINE)
    string(TOLOWER "all_${v}" list)
    list(APPEND ${list} ${read_${v}})
  endforeach()
endforeach()
if(MODE STREQUAL "index")
  return()
endif()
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
set(instance_seen FALSE)
foreach(symbol IN LISTS symbols)
  handle_export_name("${name_${symbol}}" kind_${symbol} scope_${symbol} short_${symbol} ${all_inline})
  handle_export_mark_of("${scope_${symbol}}" "${short_${symbol}}" mark_${symbol})
  if(NOT instance STREQUAL "")
    handle_export_instance("${name_${symbol}}" "${checked}" instance_${symbol})
    if(instance_${symbol} STREQUAL instance)
      set(instance_seen TRUE)
    endif()
  endif()
endforeach()
# An instance of a class template is judged by its own symbols: those of
# the template's other instances, which share its name without arguments,
# are theirs. Where no symbol spells its arguments as the client does
# (Grid<unsigned>, Grid<unsigned int>), every instance's are judged.
if(NOT instance STREQUAL "" AND NOT instance_seen)
  message(STATUS "no symbol names ${checked}<${instance}> as it is written: the symbols of every instance of "
                 "${checked} are judged")
  set(instance "")
endif()
# The record as the symbols' scopes name it, without template arguments.
handle_export_name("${RECORD}" record_kind record_scope record_name)
if(NOT record_scope STREQUAL "")
  string(APPEND record_scope "::")
endif()
string(APPEND record_scope "${record_name}")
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

handle_export_judge_exported()
handle_export_judge_expected()
if(failures)
  message(FATAL_ERROR "${LIBRARY} does not export exactly what the headers mark of ${checked} with ${MACRO}:${failures}")
endif()
message(STATUS "${LIBRARY} exports exactly what the headers mark of ${checked} with ${MACRO}")
