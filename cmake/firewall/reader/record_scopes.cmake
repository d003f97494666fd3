# The walk of the scopes of a tokenized text, for the readers of records and
# of member definitions: namespaces, "extern" blocks and class bodies are
# entered, function bodies, initialisers and enums skipped whole; and the
# masking and tokenizing that the readers start with. include() it.
#
# Known limits: a preprocessor conditional at namespace scope is read as if
# all its branches were one text, so one that opens a brace in one branch and
# another in the next misleads it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/cpp_text.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_heads.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/record_name_forms.cmake")

# Walks the scopes of the tokenized text: namespaces, "extern" blocks and
# class bodies are entered; function bodies, initialisers and enums are
# skipped whole. Sets _hrw_classes, an element "KEY|BRACE|PATH|BARE" for
# each struct or class definition (the indices of its class-key and "{",
# its full name, and that name without inline namespaces), and for each,
# by the index BRACE of its "{": _hrw_stmt_BRACE, the first token of its
# statement; _hrw_colon_BRACE, the ":" ahead of its bases (-1); and
# _hrw_spec_BRACE, its full name with the template arguments of each
# class that is a specialization ("::Box<bool>::Inner", normalised as
# _handle_record_normal() does); _hrw_kinds_BRACE, the kind of each
# component of its full name (namespace, inline_namespace, class). With
# FUNCTIONS, _hrw_functions, an element "FIRST|BRACE|PATH|NAME" for each
# function body at namespace scope whose declarator is qualified (its
# head's first token, its "{", the class that the qualifiers and the
# namespaces name, and the function's name). With ALIASES, _hrw_aliases, an
# element "FIRST|SEMI|PATH|BARE" for each statement at namespace or class
# scope that starts with "using", "typedef" or "template" (its first token
# past directives and an access label, its ";", and the full name of its
# scope, with and without inline namespaces). With RECORDS, _hrw_declared,
# the full name without inline namespaces of each class that a statement at
# namespace scope declares without defining it (`class KFooPrivate;`,
# `typedef struct handle handle;`).
function(_handle_record_walk mode)
  set(classes "")
  set(functions "")
  set(aliases "")
  set(declared "")
  set(stmt 0)
  set(skip -1)
  set(end ${_hct_n})
  set(path "")
  set(bare "")
  set(spec "")
  set(kinds "")
  set(kind namespace)
  set(depth 0)
  foreach(i IN LISTS _hct_structure)
    if(i LESS_EQUAL skip)
      continue()
    endif()
    if(i EQUAL end)
      foreach(v end kind path bare spec kinds)
        set(${v} "${_s${depth}_${v}}")
      endforeach()
      math(EXPR depth "${depth} - 1")
      math(EXPR stmt "${i} + 1")
      continue()
    endif()
    set(t "${_hct_t${i}}")
    if(t STREQUAL "{")
      if(DEFINED _hct_p${i})     # inside brackets: an argument, not a scope
        if(NOT DEFINED _hct_m${i})
          break()
        endif()
        set(skip ${_hct_m${i}})
        continue()
      endif()
      _handle_record_head(${stmt} ${i} head)
      set(close ${_hct_n})
      if(DEFINED _hct_m${i})
        set(close ${_hct_m${i}})
      endif()
      if(head_KIND STREQUAL "namespace" OR head_KIND STREQUAL "extern" OR head_KIND STREQUAL "class")
        math(EXPR depth "${depth} + 1")
        foreach(v end kind path bare spec kinds)
          set(_s${depth}_${v} "${${v}}")
        endforeach()
        set(end ${close})
        if(head_KIND STREQUAL "namespace")
          foreach(n IN LISTS head_NAMES)
            set(k namespace)
            if(n MATCHES "^inline:(.*)")
              set(n "${CMAKE_MATCH_1}")
              set(k inline_namespace)
            else()
              string(APPEND bare "::${n}")
            endif()
            string(APPEND path "::${n}")
            string(APPEND spec "::${n}")
            list(APPEND kinds ${k})
            set("_hrw_ns${path}" ${k})
          endforeach()
        elseif(head_KIND STREQUAL "class")
          set(kind class)
          set(name "${head_NAME}")
          if(name STREQUAL "")
            set(name "(unnamed)")
          endif()
          if(head_ABS)
            set(path "")
            set(bare "")
            set(spec "")
            set(kinds "")
          endif()
          # A qualifier names a namespace that the walk has entered, or a
          # class.
          string(REPLACE "::" ";" parts "${name}")
          foreach(n IN LISTS parts)
            string(APPEND path "::${n}")
            string(APPEND spec "::${n}")
            set(k class)
            if(DEFINED "_hrw_ns${path}")
              set(k ${_hrw_ns${path}})
            endif()
            list(APPEND kinds ${k})
          endforeach()
          string(APPEND bare "::${name}")
          if(head_ARGS MATCHES "^([0-9]+):([0-9]+)$")
            _handle_record_args_text(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} args)
            string(APPEND spec "<${args}>")
          endif()
          if(_hct_t${head_KEY} MATCHES "^(struct|class)$")
            list(APPEND classes "${head_KEY}|${i}|${path}|${bare}")
            set(_hrw_stmt_${i} ${stmt} PARENT_SCOPE)
            set(_hrw_colon_${i} ${head_COLON} PARENT_SCOPE)
            set(_hrw_spec_${i} "${spec}" PARENT_SCOPE)
            set(_hrw_kinds_${i} "${kinds}" PARENT_SCOPE)
          endif()
        endif()
        math(EXPR stmt "${i} + 1")
        continue()
      endif()
      math(EXPR prev "${i} - 1")
      if(head_KIND STREQUAL "other" AND head_MEMINIT AND _hct_t${prev} MATCHES "^([A-Za-z_$].*|>)$")
        set(skip ${close})   # a member's initialiser ahead of the body
        continue()
      endif()
      if(mode STREQUAL "FUNCTIONS" AND head_KIND STREQUAL "other" AND NOT kind STREQUAL "class")
        while(_hct_t${stmt} MATCHES "^#" AND stmt LESS i)   # directives ahead of it
          math(EXPR stmt "${stmt} + 1")
        endwhile()
        _handle_record_declarator(${stmt} ${i} fn)
        if(NOT fn_QUALIFIERS STREQUAL "")
          set(at "${path}")
          if(fn_QUALIFIERS MATCHES "^::")
            set(at "")
          endif()
          string(REGEX REPLACE "^::" "" q "${fn_QUALIFIERS}")
          list(APPEND functions "${stmt}|${i}|${at}::${q}|${fn_NAME}")
        endif()
      endif()
      set(skip ${close})
      math(EXPR stmt "${close} + 1")
    elseif(t STREQUAL _hct_semi OR t STREQUAL "}")
      if(mode STREQUAL "RECORDS" AND t STREQUAL _hct_semi AND NOT kind STREQUAL "class")
        _handle_record_statement_start(${stmt} ${i} first)
        if(_hct_t${first} STREQUAL "typedef")
          math(EXPR first "${first} + 1")
        endif()
        math(EXPR word "${first} + 1")
        if(_hct_t${first} MATCHES "^(class|struct)$" AND _hct_t${word} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
          # The name is the last word ahead of the ";" or of a typedef's own
          # name: the class-key's words past it are macros, expanded to none.
          math(EXPR next "${word} + 1")
          while(next LESS i AND _hct_t${next} MATCHES "^[A-Za-z_][A-Za-z0-9_]*$"
                AND NOT _hct_t${first} STREQUAL "typedef")
            set(word ${next})
            math(EXPR next "${next} + 1")
          endwhile()
          math(EXPR before "${first} - 1")
          if(next EQUAL i OR _hct_t${before} STREQUAL "typedef")
            list(APPEND declared "${bare}::${_hct_t${word}}")
          endif()
        endif()
      endif()
      if(mode STREQUAL "ALIASES" AND t STREQUAL _hct_semi)
        _handle_record_statement_start(${stmt} ${i} first)
        if(_hct_t${first} MATCHES "^(using|typedef|template)$")
          list(APPEND aliases "${first}|${i}|${path}|${bare}")
        endif()
      endif()
      math(EXPR stmt "${i} + 1")
    elseif(stmt EQUAL i)   # a directive between statements
      math(EXPR stmt "${i} + 1")
    endif()
  endforeach()
  set(_hrw_classes "${classes}" PARENT_SCOPE)
  set(_hrw_functions "${functions}" PARENT_SCOPE)
  set(_hrw_aliases "${aliases}" PARENT_SCOPE)
  set(_hrw_declared "${declared}" PARENT_SCOPE)
endfunction()

# Sets <out> to the index of the first token of the statement that starts
# at token <stmt>, past directives and an access label ("public:"), and
# before token <stop>.
function(_handle_record_statement_start stmt stop out)
  while(stmt LESS stop)
    math(EXPR q "${stmt} + 1")
    if(_hct_t${stmt} MATCHES "^#")
      set(stmt ${q})
    elseif(_hct_t${stmt} MATCHES "^(public|private|protected)$" AND _hct_t${q} STREQUAL ":")
      math(EXPR stmt "${q} + 1")
    else()
      break()
    endif()
  endwhile()
  set(${out} ${stmt} PARENT_SCOPE)
endfunction()

# Masks and tokenizes the text in <text_var> into the caller's scope (see
# handle_cpp_tokenize), with `masked` and `plain` as handle_cpp_mask() makes
# them, and _hct_structure, the indices of the tokens that the walk of
# scopes stops at, and `query`, <name> as _handle_record_query() reads it;
# stops with FATAL_ERROR where <name> is no qualified name, with or without
# template arguments.
macro(_handle_record_prepare _hrp_text_var _hrp_name _hrp_what)
  _handle_record_query("${_hrp_name}" query)
  if(NOT query_OK)
    message(FATAL_ERROR "${_hrp_what}: '${_hrp_name}' is not a name, nor a qualified one (A::B, A<int>::B)")
  endif()
  handle_cpp_mask("${${_hrp_text_var}}" masked plain)
  handle_cpp_tokenize(masked)
endmacro()

cmake_policy(POP)
