# The claim one_pointer of a class's probe (probe_text.cmake): the class
# held to a model of itself with the same bases and its pointer alone, and
# what the probe's claims write with: a static_assert that names its test,
# and the namespaces around a class opened again. include() it.
include_guard(GLOBAL)

# Sets <var> to `text` as the inside of a C++ string literal.
function(_handle_probe_literal text var)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" " " text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# Appends to `probe`, in the caller's scope, the static_assert of the test
# <test>: `condition` must hold, else its message is `why`.
macro(_handle_probe_assert test condition why)
  _handle_probe_literal("${test}: ${why}" _hpa_message)
  string(APPEND probe "  static_assert(${condition},\n                \"${_hpa_message}\");\n")
endmacro()

# Sets <var> to "namespace a { namespace b {" and <close_var> to its "} }"
# for the scope <scope> ("::a::b") whose kinds are <kinds>; both empty where
# a component is a class, which cannot be opened again (<var>_OK FALSE).
function(_handle_probe_scope scope kinds var close_var)
  string(REGEX REPLACE "^::" "" scope "${scope}")
  set(open "")
  set(close "")
  set(ok TRUE)
  if(NOT scope STREQUAL "")
    string(REPLACE "::" ";" names "${scope}")
    foreach(name kind IN ZIP_LISTS names kinds)
      if(kind STREQUAL "class")
        set(ok FALSE)
      elseif(kind STREQUAL "inline_namespace")
        string(APPEND open "inline namespace ${name} { ")
        string(APPEND close "} ")
      else()
        string(APPEND open "namespace ${name} { ")
        string(APPEND close "} ")
      endif()
    endforeach()
  endif()
  set(${var} "${open}" PARENT_SCOPE)
  set(${close_var} "${close}" PARENT_SCOPE)
  set(${var}_OK ${ok} PARENT_SCOPE)
endfunction()

# Sets <names_var> to the names of the template parameters <params> ("class
# T, int N = 4, class... Ts" gives "T, N, Ts..."), and <bare_var> to the
# parameters without their default arguments.
function(_handle_probe_template_parameters params names_var bare_var)
  set(names "")
  set(bare "")
  # Split at the commas outside brackets.
  set(depth 0)
  set(piece "")
  string(LENGTH "${params}" n)
  set(pieces "")
  foreach(i RANGE 0 ${n})
    if(i EQUAL n)
      list(APPEND pieces "${piece}")
      break()
    endif()
    string(SUBSTRING "${params}" ${i} 1 c)
    if(c MATCHES "^[<(]$")
      math(EXPR depth "${depth} + 1")
    elseif(c MATCHES "^[>)]$")
      math(EXPR depth "${depth} - 1")
    endif()
    if(c STREQUAL "," AND depth EQUAL 0)
      list(APPEND pieces "${piece}")
      set(piece "")
    else()
      string(APPEND piece "${c}")
    endif()
  endforeach()
  foreach(piece IN LISTS pieces)
    string(REGEX REPLACE "=.*$" "" piece "${piece}")
    string(STRIP "${piece}" piece)
    string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" name "${piece}")
    if(piece MATCHES "\\.\\.\\.")
      string(APPEND name "...")
    endif()
    list(APPEND names "${name}")
    list(APPEND bare "${piece}")
  endforeach()
  list(JOIN names ", " names)
  list(JOIN bare ", " bare)
  set(${names_var} "${names}" PARENT_SCOPE)
  set(${bare_var} "${bare}" PARENT_SCOPE)
endfunction()

# Sets <var> to the claim one_pointer of test <test> on the class <class>
# (as a client names it), read as <c> (handle_read_pimpl_class()), whose
# record is <record>: it holds its pointer to the record and nothing else,
# besides its bases and, where it is polymorphic, its virtual table
# pointer, so its size and alignment are those of a model class with the
# same bases, polymorphic where it is, that holds the one member alone; or,
# where the pointer is a base's, that holds nothing. The model is written in
# the class's namespace, where its bases' names mean what they mean in the
# class's head; a template's model takes the class's template arguments by
# deduction from the class as a client names it. The member is reached
# through the class, as the argument of an explicit instantiation, where its
# access is not checked.
function(handle_probe_one_pointer test class record c var)
  set(probe "")
  set(where "${${c}_FILE}:${${c}_LINE}")
  set(own "${${c}_POINTER}")
  set(others "${${c}_MEMBERS}")
  list(REMOVE_ITEM others "${own}")
  list(JOIN others ", " others)
  set(adds "something besides its bases, its virtual table pointer and its pointer adds to its size")
  if(others)
    set(adds "its data member ${others} adds to the size that every client holds")
  endif()
  list(JOIN ${c}_BASES ", " bases)
  handle_list_decode(bases "${bases}")
  _handle_probe_scope("${${c}_SCOPE}" "${${c}_SCOPE_KINDS}" open close)
  if(bases AND NOT open_OK)
    string(APPEND probe "namespace handle_firewall_probe {\n")
    _handle_probe_assert("${test}" "sizeof(::${class}) == 0"
      "${where}: ${class} is nested in a class and has bases, which the check cannot model: switch one_pointer off with DISABLE one_pointer \"why\"")
    string(APPEND probe "}  // namespace handle_firewall_probe\n")
    set(${var} "${probe}" PARENT_SCOPE)
    return()
  endif()
  set(params "")
  set(names "")
  if(${c}_TEMPLATE)
    _handle_probe_template_parameters("${${c}_TEMPLATE}" names params)
  endif()
  string(REGEX REPLACE "^.*::" "" name "${${c}_CLASS}")
  # The model's first parameter: the member's type, or nothing to hold.
  set(head "template <class handle_firewall_M")
  set(member "handle_firewall_M handle_firewall_member;")
  set(first Member)
  if(${c}_INHERITED)
    set(head "template <int handle_firewall_none")
    set(member "")
    set(first 0)
  endif()
  if(params)
    string(APPEND head ", ${params}")
  endif()
  string(APPEND head ">")
  set(derive "")
  if(bases)
    set(derive " : ${bases}")
  endif()
  string(APPEND probe "${open}
// ${class} as it would be with its bases and its pointer alone.
${head} struct handle_firewall_plain${derive} { ${member} };
${head} struct handle_firewall_virtual${derive} { virtual ~handle_firewall_virtual(); ${member} };
")
  if(params)
    set(first_param "class handle_firewall_M")
    set(first_arg handle_firewall_M)
    if(${c}_INHERITED)
      set(first_param "int handle_firewall_none")
      set(first_arg handle_firewall_none)
    endif()
    string(APPEND probe "template <${first_param}, class handle_firewall_C> struct handle_firewall_model_of;
template <${first_param}, ${params}>
struct handle_firewall_model_of<${first_arg}, ${name}<${names}> > {
  typedef handle_firewall_plain<${first_arg}, ${names}> plain;
  typedef handle_firewall_virtual<${first_arg}, ${names}> polymorphic;
};
")
    set(plain "typename handle_firewall_model_of<${first}, ::${class}>::plain")
    set(polymorphic "typename handle_firewall_model_of<${first}, ::${class}>::polymorphic")
  else()
    set(plain "handle_firewall_plain<${first}>")
    set(polymorphic "handle_firewall_virtual<${first}>")
  endif()
  string(APPEND probe "
template <typename R, typename M, M member> struct handle_firewall_one_member;
template <typename R, typename O, typename T, T O::*member> struct handle_firewall_one_member<R, T O::*, member> {
  typedef typename std::remove_const<T>::type Member;
  typedef typename ::handle_firewall_underlying<Member>::type Held;
  typedef typename std::conditional<std::is_polymorphic< ::${class}>::value && !std::is_polymorphic<${plain} >::value,
                                    ${polymorphic}, ${plain} >::type Model;
")
  if(${c}_INHERITED)
    _handle_probe_assert("${test}" "std::is_pointer<Held>::value || ::handle_firewall_owning<Held>::value"
      "${where}: ${${c}_OWNER}::${own}, the pointer that ${class} inherits, is no raw pointer, std::unique_ptr with its default deleter or std::shared_ptr")
    _handle_probe_assert("${test}" "sizeof(::${class}) == sizeof(Model)"
      "${where}: ${class} adds to its bases, which hold its record through ${${c}_OWNER}::${own}: ${adds}")
  else()
    # The record may be held const, as a copy-on-write class shares it.
    set(held "")
    foreach(r IN ITEMS "R" "const R")
      list(APPEND held "std::is_same<Held, ${r}*>::value || std::is_same<Held, std::unique_ptr<${r}> >::value || std::is_same<Held, std::shared_ptr<${r}> >::value")
    endforeach()
    list(JOIN held " || " held)
    _handle_probe_assert("${test}" "${held}"
      "${where}: ${class}::${own} is no ${record}*, std::unique_ptr<${record}> or std::shared_ptr<${record}>, to a const ${record} or not, in std::experimental::propagate_const or not")
    _handle_probe_assert("${test}" "sizeof(::${class}) == sizeof(Model)"
      "${where}: ${class} holds more than its bases and its pointer ${class}::${own}: ${adds}")
  endif()
  _handle_probe_assert("${test}" "alignof(::${class}) == alignof(Model)"
    "${where}: ${class} is aligned as its bases and its pointer alone are not: ${adds}")
  string(APPEND probe "};
template struct handle_firewall_one_member< ::${record}, decltype(&::${class}::${own}), &::${class}::${own}>;
${close}
")
  set(${var} "${probe}" PARENT_SCOPE)
endfunction()
