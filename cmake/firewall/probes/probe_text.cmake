# The probe of a class: one unit that includes the class's header alone, as a
# client does, and states each claim of the checks that a client's compiler
# can judge as a static_assert whose message names the claim's test, so that
# one compile judges every claim, each on its own. The record is named as
# the argument of an explicit instantiation, where its access is not
# checked, so a private nested record fails a claim only by being complete.
# include() it.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/one_pointer_text.cmake")

# Sets <var> to the probe unit of the class <class> whose record is
# <record>, for the tests <prefix>.CLAIM of the claims CLAIMS (which follow
# <var>), the class read
# as <c> (handle_read_pimpl_class()) from the header <header>, which it
# includes first. FIELD is a field of the record, where one is known;
# DELETE_WARNING the pragma's name of the compiler's warning of a delete of
# an incomplete type (-Wdelete-incomplete), where it has one; DEFINED_AT
# the file and line where the header's text defines the record, where it
# does, and SOURCE the file that should, for the messages. Each claim:
#   header_alone          the header compiles on its own, names the record
#                         and does not define it
#   record_size_hidden    a client cannot take the record's size
#   record_fields_hidden  a client cannot reach FIELD
#   one_pointer           handle_probe_one_pointer()
#   no_incomplete_delete  destroying an object deletes no incomplete record:
#                         the compiler's own error, under the pragma
#   copy_construction_deleted, copy_assignment_deleted  a copy does not compile
#   copy_construction_defined, copy_assignment_defined  a copy compiles
function(handle_probe_unit prefix class record header c var)
  cmake_parse_arguments(PARSE_ARGV 6 arg "" "FIELD;DELETE_WARNING;DEFINED_AT;SOURCE" "CLAIMS")
  set(field "${arg_FIELD}")
  if(field STREQUAL "")
    set(field handle_firewall_field)
  endif()
  set(probe "// The claims that ${class}'s header makes to a client's compiler, each a
// static_assert that names its test; written by the checks of
// handle_add_firewall_tests(), from the header as the preprocessor reads it.
")
  if(arg_DELETE_WARNING AND "no_incomplete_delete" IN_LIST arg_CLAIMS)
    string(APPEND probe "#pragma GCC diagnostic error \"${arg_DELETE_WARNING}\"\n")
  endif()
  string(APPEND probe "#include \"${header}\"
#include <memory>
#include <type_traits>
#include <utility>

template <class T> struct handle_firewall_owning : std::false_type {};
template <class T> struct handle_firewall_owning<std::unique_ptr<T> > : std::true_type {};
template <class T> struct handle_firewall_owning<std::shared_ptr<T> > : std::true_type {};
// The pointer P that a wrapper W<P> holds where get_underlying() gives it
// back, as std::experimental::propagate_const, which adds only const, does.
template <class T, class = void> struct handle_firewall_underlying { typedef T type; };
template <template <class> class W, class P>
struct handle_firewall_underlying<
    W<P>, typename std::enable_if<std::is_same<decltype(get_underlying(std::declval<W<P>&>())), P&>::value>::type> {
  typedef P type;
};

namespace handle_firewall_probe {
// What a client can do with a type: take its size, reach a field.
template <typename T> char (&sized(int (*)[sizeof(T)]))[1];
template <typename T> char (&sized(...))[2];
template <typename T, typename = void> struct field_reached : std::false_type {};
template <typename T> struct field_reached<T, decltype(void(std::declval<T&>().${field}))> : std::true_type {};
}  // namespace handle_firewall_probe
")
  string(APPEND probe "\nnamespace handle_firewall_probe {\n")
  if("header_alone" IN_LIST arg_CLAIMS)
    string(APPEND probe "template <typename R> struct header_alone {\n")
    set(defined_at "${header} or a header that it includes")
    if(arg_DEFINED_AT)
      set(defined_at "${arg_DEFINED_AT}")
    endif()
    _handle_probe_assert("${prefix}.header_alone" "sizeof(sized<R>(0)) == 2"
      "the header defines ${record}, at ${defined_at}, where every client sees it: its definition belongs in ${arg_SOURCE} alone")
    string(APPEND probe "};\ntemplate struct header_alone< ::${record}>;\ntypedef ::${class} named_class;\n")
  endif()
  if("record_size_hidden" IN_LIST arg_CLAIMS)
    string(APPEND probe "template <typename R> struct record_size_hidden {\n")
    _handle_probe_assert("${prefix}.record_size_hidden" "sizeof(sized<R>(0)) == 2"
      "a client of ${header} can take sizeof(${record}), which it then compiles in: the record is complete where the header is included")
    string(APPEND probe "};\ntemplate struct record_size_hidden< ::${record}>;\n")
  endif()
  if("record_fields_hidden" IN_LIST arg_CLAIMS)
    string(APPEND probe "template <typename R> struct record_fields_hidden {\n")
    _handle_probe_assert("${prefix}.record_fields_hidden" "!field_reached<R>::value"
      "a client of ${header} can reach ${record}::${field}, whose offset it then compiles in: the record is complete where the header is included")
    string(APPEND probe "};\ntemplate struct record_fields_hidden< ::${record}>;\n")
  endif()
  foreach(operation construction assignment)
    set(trait is_copy_constructible)
    set(what "copy constructor")
    if(operation STREQUAL "assignment")
      set(trait is_copy_assignable)
      set(what "copy assignment")
    endif()
    set(where "${${c}_FILE}:${${c}_LINE}")
    if("copy_${operation}_deleted" IN_LIST arg_CLAIMS)
      _handle_probe_assert("${prefix}.copy_${operation}_deleted" "!std::${trait}< ::${class}>::value"
        "${where}: a client's copy of ${class} compiles, through its ${what}, where it must not (COPY DELETED, given or inferred): delete it (= delete)")
    endif()
    if("copy_${operation}_defined" IN_LIST arg_CLAIMS)
      _handle_probe_assert("${prefix}.copy_${operation}_defined" "std::${trait}< ::${class}>::value"
        "${where}: a client's copy of ${class} does not compile: its ${what} is deleted or not accessible, where COPY DEFINED says that the class defines it")
    endif()
  endforeach()
  if("no_incomplete_delete" IN_LIST arg_CLAIMS)
    string(APPEND probe "// As in every client that destroys a ${class}.
typedef ::${class} destroyed;
void destroy(destroyed* object);
void destroy(destroyed* object) { object->~destroyed(); }
")
  endif()
  string(APPEND probe "}  // namespace handle_firewall_probe\n")
  if("one_pointer" IN_LIST arg_CLAIMS)
    handle_probe_one_pointer("${prefix}.one_pointer" "${class}" "${record}" ${c} text)
    string(APPEND probe "${text}")
  endif()
  set(${var} "${probe}" PARENT_SCOPE)
endfunction()

# Sets <var> to the unit whose object shows what a client's copy of <class>
# calls for <operation>, construction or assignment (check_copies.cmake):
# that operation where the class allows it, and nothing where it does not,
# so that the unit compiles either way; a unit an operation, so that what
# the compiler says of one judges nothing of the other.
function(handle_probe_copies_unit class header operation var)
  if(operation STREQUAL "construction")
    set(trait is_copy_constructible)
    set(signature "void copy(const ::${class}& from, void* to)")
    set(operands "from, to")
    set(declared "template <class C> static void run(const C& from, void* to) { ::new (to) C(from); }")
    set(nothing "template <class C> static void run(const C&, void*) {}")
  else()
    set(trait is_copy_assignable)
    set(signature "void assign(::${class}& to, const ::${class}& from)")
    set(operands "to, from")
    set(declared "template <class C> static void run(C& to, const C& from) { to = from; }")
    set(nothing "template <class C> static void run(C&, const C&) {}")
  endif()
  set(${var} "// What a client's copy ${operation} of ${class} calls; written by the checks
// of handle_add_firewall_tests().
#include \"${header}\"
#include <new>
#include <type_traits>

namespace handle_firewall_probe {
template <bool allowed> struct copier {
  ${nothing}
};
template <> struct copier<true> {
  ${declared}
};
${signature};
${signature} {
  copier<std::${trait}< ::${class}>::value>::run(${operands});
}
}  // namespace handle_firewall_probe
" PARENT_SCOPE)
endfunction()
