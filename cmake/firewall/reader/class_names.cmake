# The names of classes, as the checks take them from a client and find them
# in a text: a name without its template arguments, and the name under
# which a text defines what a client names through an alias, and whether a
# declaration names a record through one. include() it.
include_guard(GLOBAL)
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/record.cmake")

# Sets <var> to the name <name> without its template arguments
# (ns::Map<std::string, int>::Node gives ns::Map::Node).
function(handle_name_without_arguments name var)
  while(name MATCHES "<[^<>]*>")
    string(REGEX REPLACE "<[^<>]*>" "" name "${name}")
  endwhile()
  string(REGEX REPLACE "[ \t]+" "" name "${name}")
  set(${var} "${name}" PARENT_SCOPE)
endfunction()

# Sets <var> to the name under which the text in <text_var> defines the
# class or record that a client names <name>: its template arguments left
# out, and a leading part that is an alias (IntCache::Impl, where
# `using IntCache = Cache<int>;`) replaced by what the alias names.
function(handle_defined_name text_var name var)
  handle_name_without_arguments("${name}" plain)
  set(${var} "${plain}" PARENT_SCOPE)
  string(REPLACE "::" ";" parts "${plain}")
  list(LENGTH parts total)
  set(n ${total})
  while(n GREATER 0)
    list(SUBLIST parts 0 ${n} head)
    set(tail "")
    if(n LESS total)
      list(SUBLIST parts ${n} -1 tail)
    endif()
    list(JOIN head "::" head)
    handle_resolve_alias(${text_var} "${head}" alias)
    if(alias_TYPE)
      handle_name_without_arguments("${alias_TYPE}" target)
      string(REGEX REPLACE "^::" "" scope "${alias_SCOPE}")
      if(scope AND NOT target MATCHES "^::")
        set(target "${scope}::${target}")
      endif()
      list(PREPEND tail "${target}")
      list(JOIN tail "::" resolved)
      set(${var} "${resolved}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR n "${n} - 1")
  endwhile()
endfunction()

# Reads the name <name> as an alias that the text in <text_var> declares of
# a class, or of a pointer to one, as C-heritage headers name a record
# ("typedef struct parser_state parser_state_t;", "using State = struct
# parser_state;", "typedef parser_state* parser_handle;"), followed from
# alias to alias, and sets <out>_CLASS to the class, "::"-rooted where the
# alias's scope qualifies it, and <out>_POINTER to TRUE where an alias adds
# the pointer. <out>_CLASS is "" where <name> is no such alias: none, one of
# anything else (a pointer to a pointer, a function, a template's
# instance), or a name that the text never declares by typedef or using,
# which costs no walk of the text.
function(handle_aliased_class text_var name out)
  set(${out}_CLASS "" PARENT_SCOPE)
  set(${out}_POINTER FALSE PARENT_SCOPE)
  string(REGEX REPLACE "^.*::" "" last "${name}")
  if(NOT "${${text_var}}" MATCHES "(typedef[^;]*[^A-Za-z0-9_]${last}[ \t\r\n]*;|using[ \t\r\n]+${last}[ \t\r\n]*=)")
    return()
  endif()
  handle_resolve_alias(${text_var} "${name}" alias)
  # The cv-qualifiers and the class-key tell nothing of the class.
  string(REGEX REPLACE "[ \t\r\n]+" " " type " ${alias_TYPE} ")
  while(type MATCHES "[ *](const|volatile|struct|class|union) ")
    string(REGEX REPLACE "([ *])(const|volatile|struct|class|union) " "\\1" type "${type}")
  endwhile()
  string(REGEX REPLACE "[ ]+" "" type "${type}")
  set(pointer FALSE)
  if(type MATCHES "^(.*)\\*$")
    set(type "${CMAKE_MATCH_1}")
    set(pointer TRUE)
  endif()
  set(word "[A-Za-z_][A-Za-z0-9_]*")
  if(NOT type MATCHES "^(::)?${word}(::${word})*$")
    return()
  endif()
  set(class "${type}")
  if(class MATCHES "^(char|short|int|long|signed|unsigned|float|double|bool|void|wchar_t|auto)$")
    return()
  endif()
  if(NOT alias_SCOPE STREQUAL "" AND NOT class MATCHES "::")
    set(class "${alias_SCOPE}::${class}")
  endif()
  # A pointer alias of an alias of a class (typedef parser_state_t* handle;).
  if(pointer)
    handle_aliased_class(${text_var} "${class}" inner)
    if(inner_POINTER)
      return()
    elseif(inner_CLASS)
      set(class "${inner_CLASS}")
    endif()
  endif()
  if(NOT class MATCHES "^::")
    set(class "::${class}")
  endif()
  set(${out}_CLASS "${class}" PARENT_SCOPE)
  set(${out}_POINTER ${pointer} PARENT_SCOPE)
endfunction()

# Sets <var> to the qualifiers of the name <name>, its scope ("a::B" for
# a::B::C), "" where it has none.
function(handle_name_scope name var)
  string(FIND "${name}" "::" at REVERSE)
  if(at LESS 0)
    set(${var} "" PARENT_SCOPE)
  else()
    string(SUBSTRING "${name}" 0 ${at} scope)
    set(${var} "${scope}" PARENT_SCOPE)
  endif()
endfunction()

# Sets <var> to TRUE where the declaration of a data member, `declaration`,
# from the text in <text_var>, names the record whose last name is
# `record_name`: by that name, or through an alias that the text declares
# of it or of a pointer to it (parser_state_t, parser_handle).
function(handle_member_names_record text_var declaration record_name var)
  set(${var} FALSE PARENT_SCOPE)
  if(declaration MATCHES "(^|[^A-Za-z0-9_])${record_name}([^A-Za-z0-9_]|$)")
    set(${var} TRUE PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCHALL "(::)?[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*" names "${declaration}")
  foreach(name IN LISTS names)
    handle_aliased_class(${text_var} "${name}" aliased)
    if(aliased_CLASS MATCHES "(^|::)${record_name}$")
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

cmake_policy(POP)
