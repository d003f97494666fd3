# The verdicts of check_exports.cmake, in its scope, on what it read of the
# library's exports (exported, defined_ALL, each symbol's name_, scope_,
# kind_, short_, mark_, judged_ and instance_, with `instance`, the checked
# instance's template arguments, and `record_scope`, the record's name
# without them) and of the headers' marks (all_*,
# expected, checked, checked_whole, checked_where): each appends a sentence
# to `failures` for each fault that it finds. include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/../../common/regex_escape.cmake")

# Each symbol that the library exports: a standard template's instance,
# shown and left aside (`standard`); one of the record's, or one that names
# the record itself, a fault; one of another class's, left to its own call;
# one that no header marks, or a table of a class not marked whole, a
# fault. Sets `seen`, the names of those judged.
macro(handle_export_judge_exported)
  set(failures "")
  set(standard "")
  set(seen "")
  # generate_export_header pairs <BASE>_EXPORT with <BASE>_NO_EXPORT; a
  # macro of another name (WXDLLEXPORT) has no companion, no_export being it.
  string(REGEX REPLACE "_EXPORT$" "_NO_EXPORT" no_export "${MACRO}")
  handle_regex_escape(record "${RECORD}")
  set(record "([A-Za-z_][A-Za-z0-9_]*::)*${record}")
  foreach(symbol IN LISTS exported)
    if(symbol MATCHES "${standard_symbol}")
      list(APPEND standard "${symbol}")
      continue()
    endif()
    set(name "${name_${symbol}}")
    if(NOT instance STREQUAL "" AND NOT "${instance_${symbol}}" STREQUAL ""
       AND NOT instance_${symbol} STREQUAL instance)
      message(STATUS "left to the check of ${checked}<${instance_${symbol}}>: ${name}")
      continue()
    endif()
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
    handle_export_in_class("${scope}" "${record_scope}" of_record)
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
      foreach(type where key IN ZIP_LISTS all_types all_type_where all_type_keys)
        # The headers' marks name a nested type by its classes alone
        # (Grid::Impl), the record by its namespaces too.
        handle_export_in_class("${type}" "${record_scope}" declared)
        handle_regex_escape(type_regex "${type}")
        if(declared OR record_scope MATCHES "(^|::)${type_regex}$")
          string(REGEX REPLACE "^.*::" "" short "${type}")
          string(CONCAT advice "declare the record with ${no_export} (${key} ${no_export} ${short};, at ${where}), "
                        "the macro that generate_export_header defines beside ${MACRO}: a record nested in an exported "
                        "class takes its visibility, even under -fvisibility=hidden")
          # A macro of the library's own has no such companion to name.
          if(no_export STREQUAL MACRO)
            string(CONCAT advice "declare the record hidden (${key} __attribute__((visibility(\"hidden\"))) ${short};, "
                          "at ${where}, through a macro of the library's beside ${MACRO} that expands to nothing where "
                          "visibility does not apply): a record nested in an exported class takes its visibility, "
                          "even under -fvisibility=hidden")
          endif()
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
endmacro()

# What CLASS's header marks, each exported; of a class marked whole, what
# the library defines, and its vtable's symbols where it defines its vtable.
macro(handle_export_judge_expected)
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
    # A DLL's clients compare type information by its name, each module with
    # a copy of its own (clang exports none, g++ its typeinfo), and import
    # the vtable alone.
    set(tables "vtable")
    if(NOT format STREQUAL "pe")
      list(APPEND tables "typeinfo" "typeinfo name")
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
endmacro()
