#[=======================================================================[.rst:
HandleFirewallTests
-------------------

Adds the tests that prove that a class keeps its implementation record
hidden from the code that uses it: that a client compiles against the
class's header alone, never sees the record's definition, runs unchanged
against other layouts of the record, and is not compiled again when the
record changes; for one class, or for every class of a library at once. The
module of the ``HandleFirewall`` package, found with
``find_package(HandleFirewall 1.5 CONFIG)``, which needs nothing of Handle's
own library; ``find_package(Handle CONFIG)`` and a project that takes
Handle's sources in (``add_subdirectory``, FetchContent) define it too.
docs/apply.md is the guide to it.

The checks compile, preprocess and link as the build does, with the
commands of its Ninja files: the build must use Ninja (``-G Ninja`` or
``-G "Ninja Multi-Config"``; since 1.4.0). Call it once the library's
properties are set, and the tests that it names defined. A wrong call, or a
tool that a check needs and the machine lacks, stops the configuration and
says why.

.. command:: handle_add_firewall_tests

  The call on every class of a library (since 1.5.0)::

    handle_add_firewall_tests(TARGET <library>
                              [HEADERS <file or folder>...]
                              [CLIENT_TESTS <test or executable>...]
                              [EXCLUDE <class> <reason> [<class> <reason>...]]
                              [DISABLE <check> <reason> [<check> <reason>...]]
                              [DISABLE_FOR <class> <check> <reason> [...]]
                              [EXPORT_MACRO <macro>]
                              [PREFIX <name>]
                              [BASELINE <file>])

  Finds, in the library's public headers as a client's compiler reads them,
  every class that holds its record behind one owning pointer, or inherits
  one in a private-class hierarchy, and adds each class's tests,
  ``<name>.<class>.<check>``, whose work tests of the library's do for every
  class at once: ``<name>.probes``, ``<name>.layout.<layout>`` (one stand-in
  of the library, every record laid out otherwise, for each layout),
  ``<name>.rebuilds`` and ``<name>.exports``; then ``<name>.summary``, how
  many classes passed every check, which fails where one failed a check, or
  where a class that cannot be checked is not left out (since 1.5.0).
  Configuring prints, and writes to
  ``classes.txt`` in the call's folder of the build tree, each class found,
  what it inferred of it (its record, where the library defines it, its
  copies, its export macro), each that cannot be checked and why, each left
  out, and each that wraps another library's handle (``not checked:``, a
  pointer to a class that only a header outside the library declares:
  ``sqlite3`` of ``<sqlite3.h>``), which the summary does not fail on. A
  record is looked for in the library's units and in the
  private headers that they include from the folders that they compile
  with, ``$<BUILD_INTERFACE:...>`` ones and a linked INTERFACE library's
  among them; a folder that only the build's generator can name is left
  out, and the report names it beside a record not found.

  ``HEADERS <file or folder>...``
    The public headers, a folder standing for every header in it; by
    default the target's ``PUBLIC_HEADER`` property and ``HEADERS`` file
    sets.
  ``CLIENT_TESTS <test or executable>...``
    Tests of the project's, defined before the call, or its executables,
    that use the library: each layout runs them against its stand-in,
    relinked with a static one, loading a shared one in its place, and
    names the classes whose records fail them, found by halving. A class
    that none of them uses is reported unproved, a test not run.
  ``EXCLUDE <class> <reason>...``
    Leaves each class out, with its reason, which the report shows: one
    that cannot be checked among them.
  ``DISABLE_FOR <class> <check> <reason>...``
    Switches a check off for one class, as ``DISABLE`` does for all.
  ``EXPORT_MACRO``, ``DISABLE``, ``BASELINE``
    As below, for every class; ``EXPORT_MACRO`` where the macro should not
    be inferred: the word in the class's head (``class [[nodiscard]]
    GFX_API Fence``), else a word of its header that ends in ``_EXPORT``,
    else the macro of the other classes' heads that its header holds; each
    a word that a client's preprocessor expands to a ``visibility("default")``
    attribute or a ``dllexport`` or ``dllimport`` declspec, not one that
    expands to nothing or to a deprecated attribute (where none does, as
    in a static build, the words as written). With
    ``BASELINE``, one test, ``<name>.abi_baseline``, holds the library and
    its stand-ins to it.
  ``PREFIX <name>``
    The tests' names; ``firewall`` by default.

  The call on one class::

    handle_add_firewall_tests(TARGET <library>
                              CLASS <class>
                              RECORD <record>
                              HEADER <header>
                              SOURCE <file>
                              EXPORT_MACRO <macro>
                              CLIENT_SOURCES <source>...
                              COPY <DELETED|DEFINED|SHARED>
                              [PREFIX <name>]
                              [BASELINE <file>]
                              [DISABLE <check> <reason> [<check> <reason>...]])

  Adds one test for each check below, named ``<name>.<check>``, with the
  label ``firewall``. Each class of a library takes a call of its own, on
  the same ``TARGET``.

  ``TARGET <library>``
    The static or shared library that builds the class. Since 1.2.0.
  ``CLASS <class>``
    The class, as a client names it (``Widget``, ``ui::Widget``; an
    instance of a class template, ``Cache<int>``, or an alias of one, since
    1.4.0). Since 1.2.0.
  ``RECORD <record>``
    The record, as a client names it: ``WidgetRecord``, or a record nested in
    the class, private or public, declared ``struct`` or ``class``
    (``Widget::Impl``, ``ui::Widget::Record``, since 1.3.0), or a record
    derived from the record of a base that holds the pointer (since 1.4.0).
    Since 1.2.0.
  ``HEADER <header>``
    The header that declares the class and names the record. Since 1.2.0.
  ``SOURCE <file>``
    The file that defines the record: a unit of ``TARGET``, or, since 1.3.0,
    a private header that its units include, against whose variants every
    unit is then built. Since 1.2.0.
  ``EXPORT_MACRO <macro>``
    What marks an exported operation in the header, or, since 1.3.0, the
    whole class (``class WIDGET_EXPORT Widget``). Since 1.2.0.
  ``CLIENT_SOURCES <source>...``
    The checking program: it includes the header alone, drives the class
    through its operations, and exits 0 when every value comes back as
    stored. Since 1.2.0.
  ``COPY <DELETED|DEFINED|SHARED>``
    What a copy of the class does: ``DELETED``, it is forbidden;
    ``DEFINED``, the class defines its copy operations, a deep copy (since
    1.3.0); ``SHARED``, a copy shares the record. Since 1.2.0.
  ``PREFIX <name>``
    The tests' names, ``<name>.<check>``; ``firewall.<class>`` by default.
    Since 1.2.0.
  ``BASELINE <file>``
    libabigail's dump of the shared library's binary interface, which
    ``abi_baseline`` compares the library with. Since 1.2.0.
  ``DISABLE <check> <reason>...``
    Switches each ``<check>`` off, with its ``<reason>``: any text but an
    empty one, whose square brackets pair up. Configuring prints it, and
    CTest shows the test as not run. With ``layouts`` and ``rebuilds`` both
    off, the record is not read. Since 1.2.0.

Checks
^^^^^^

Each is named as ``DISABLE`` names it; a check of several tests names them.

``header_alone``
  The header compiles on its own and names the record without defining it,
  whatever the record's access. Needs the compiler. Since 1.2.0.
``record_size_hidden``, ``record_fields_hidden``
  A unit that includes the header and takes the record's size, or reaches a
  field, does not compile, because the record is incomplete. Needs the
  compiler. Since 1.2.0.
``one_pointer``
  The class's one data member is a ``<record>*``, a
  ``std::unique_ptr<record>`` with its default deleter or a
  ``std::shared_ptr<record>`` (since 1.3.0), in
  ``std::experimental::propagate_const`` or not (since 1.5.0), and the class's size and
  alignment are those of a class with the same bases, polymorphic where it
  is, that holds that member alone; a class that inherits the pointer adds
  no member to its bases (since 1.4.0). Needs the compiler. Since 1.2.0.
``no_incomplete_delete``
  What a client compiles never deletes the record while it is incomplete:
  an inline destructor or operation, or a ``std::unique_ptr`` member's
  implicit destructor. Needs g++, clang or MSVC. Since 1.3.0.
``copies``
  With ``COPY DELETED``, ``copy_construction_deleted`` and
  ``copy_assignment_deleted``: a copy does not compile (since 1.2.0). With
  ``COPY DEFINED``, ``copy_construction_defined`` and
  ``copy_assignment_defined``: a client's copy calls the class's own copy
  operations, defined in the library, neither implicit nor defaulted in the
  header (since 1.3.0; needs ``nm`` and ``c++filt``).
``header_text``
  The text that a client compiles, through the preprocessor, neither defines
  the record nor reaches through the class's pointer to it, its own or the
  one it inherits, casts it to anything but a pointer to an incomplete class
  (since 1.4.0: a conversion to the record's type reads nothing), or does
  arithmetic on it. Needs g++ or clang. Since 1.2.0.
``checking_program``
  The checking program passes with the real library. Needs the compiler.
  Since 1.2.0.
``layouts``
  ``layout.leading-fields`` and ``layout.reordered``: the checking program,
  compiled once, passes with the library built with other layouts of the
  record, new fields ahead of its own and its data members in the other
  order. The stand-in holds every object of the library and links with the
  build's own command (since 1.4.0). Reads the record. Needs the compiler.
  Since 1.2.0.
``rebuilds``
  In a copy of the sources and of every folder that the build includes
  from, a change of the record compiles again the units that include
  ``SOURCE`` and no client; the check builds nothing in the build tree.
  Reads the record. Needs Ninja. Since 1.2.0.
``exports``
  A shared library exports exactly the operations that the header marks,
  and no function of the class's units besides. The marks are read as a
  client compiles the headers of every call on ``TARGET``, through the
  preprocessor; a polymorphic class marked whole exports its
  vtable and type information; an export names the record only through a
  pointer, a reference or a smart pointer. Needs ``nm`` (a DLL:
  ``objdump``), ``c++filt``, and g++ or clang. Since 1.2.0.
``abi_baseline``
  With ``BASELINE``, the shared library's binary interface, and that of its
  layouts' builds, is the baseline's; a standard template's instance that a
  layout's build adds is none of it (since 1.5.0). An ELF library only. Needs ``abidw``
  and ``abidiff`` (Debian: abigail-tools) and debug information. Since
  1.2.0.
#]=======================================================================]
include_guard(GLOBAL)
# The checks, in the order in which they are registered.
foreach(module IN ITEMS probes header_text layouts rebuilds exports abi_baseline)
  include("${CMAKE_CURRENT_LIST_DIR}/firewall/checks/${module}.cmake")
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/firewall/checks/class_call.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/firewall/library/library_call.cmake")

function(handle_add_firewall_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;CLASS;RECORD;HEADER;SOURCE;EXPORT_MACRO;COPY;PREFIX;BASELINE"
                        "CLIENT_SOURCES;DISABLE;HEADERS;CLIENT_TESTS;EXCLUDE;DISABLE_FOR")
  set(fw "handle_add_firewall_tests")
  # Without CLASS, every class of the library.
  if(NOT DEFINED arg_CLASS AND DEFINED arg_TARGET)
    foreach(keyword RECORD HEADER SOURCE COPY CLIENT_SOURCES)
      if(DEFINED arg_${keyword})
        message(FATAL_ERROR "${fw}: ${keyword} names a class's part, and this call, without CLASS, checks every "
                            "class of ${arg_TARGET}: give CLASS, or leave ${keyword} out")
      endif()
    endforeach()
    handle_firewall_library_call()
    return()
  endif()
  handle_firewall_class_call()
endfunction()
