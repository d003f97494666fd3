# Macros among the members of a record's body, for _handle_record_member()
# (record_member.cmake): a macro's invocation that no ";" ends
# ("MYLIB_FRIENDS(Document)", "Q_DISABLE_COPY(Impl)") and a lone macro word
# ("Q_OBJECT"), each a member of its own, and a macro's invocation ahead of
# a declaration on its line ("MYLIB_DEPRECATED(\"x\") int old;"), a part of
# that declaration. include() it.
include_guard(GLOBAL)
# Functions keep the policies in force where they are defined.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)

# Sets <out> TRUE where a newline stands between tokens <a> and <b>.
function(_handle_record_newline_between a b out)
  handle_cpp_token_begin(${b} at)
  math(EXPR n "${at} - ${_hct_e${a}}")
  string(SUBSTRING "${masked}" ${_hct_e${a}} ${n} gap)
  set(${out} FALSE PARENT_SCOPE)
  if(gap MATCHES "\n")
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Reads what the macro-like word at token <j> is, in a body that ends at
# token <stop>, in class <class> (whose constructors are no macros). Sets
# <out>_KIND to "other" where it is a member of its own, with <out>_LAST,
# its last token: a name and its arguments, where what follows them (no
# ";") is the body's end, an access label, a preprocessor line or a token
# on a later line; an all-capitals word, where what follows is one of
# those but a token on its line, or its ";". Sets it to "prefix" where a name and its
# arguments stand ahead of more of a declaration on their line, with
# <out>_NEXT, the token past them; else to "".
function(_handle_record_macro_member j stop class out)
  set(${out}_KIND "" PARENT_SCOPE)
  set(w "${_hct_t${j}}")
  if(NOT w MATCHES "^[A-Za-z_$][A-Za-z0-9_$]*$" OR w STREQUAL class
     OR w MATCHES "^(alignas|_Alignas|__attribute__|__declspec|decltype|explicit|noexcept|operator|static_assert|typeof|__typeof__|template|typename|using|typedef|friend|static|virtual|inline|constexpr|consteval|constinit|mutable|extern|thread_local|register|const|volatile|struct|class|union|enum|public|protected|private|auto|void|bool|char|short|int|long|float|double|signed|unsigned|wchar_t|char8_t|char16_t|char32_t)$")
    return()
  endif()
  math(EXPR q "${j} + 1")
  set(last ${j})
  if(_hct_t${q} STREQUAL "(")
    if(NOT DEFINED _hct_m${q} OR _hct_m${q} GREATER_EQUAL stop)
      return()
    endif()
    set(last ${_hct_m${q}})
  elseif(NOT w MATCHES "^[A-Z][A-Z0-9_]*$")
    return()
  endif()
  math(EXPR n "${last} + 1")
  if(n LESS stop)
    set(t "${_hct_t${n}}")
    math(EXPR r "${n} + 1")
    if(t STREQUAL _hct_semi)
      if(last EQUAL j)   # "WORD;"; "NAME(args);" is read as a declaration
        set(${out}_KIND other PARENT_SCOPE)
        set(${out}_LAST ${n} PARENT_SCOPE)
      endif()
      return()
    endif()
    set(ends FALSE)
    if(t MATCHES "^#" OR (t MATCHES "^(public|protected|private)$" AND _hct_t${r} STREQUAL ":"))
      set(ends TRUE)
    else()
      _handle_record_newline_between(${last} ${n} ends)
      if(ends AND last EQUAL j AND NOT t MATCHES "^([A-Za-z_$~]|${_hct_open}$)")
        set(ends FALSE)   # "WORD\n  * p;": the type of a declaration
      endif()
    endif()
    if(NOT ends)
      if(last GREATER j)
        set(${out}_KIND prefix PARENT_SCOPE)
        set(${out}_NEXT ${n} PARENT_SCOPE)
      endif()
      return()
    endif()
  endif()
  set(${out}_KIND other PARENT_SCOPE)
  set(${out}_LAST ${last} PARENT_SCOPE)
endfunction()

cmake_policy(POP)
