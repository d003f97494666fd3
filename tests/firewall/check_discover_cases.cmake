# What the call on a whole library finds in its public headers
# (cmake/firewall/library/discover.cmake), on a table of headers: each is
# read as a client's preprocessed text, and the classes that hide a record,
# each with its record as a client names it, and the classes that look like
# one but cannot be checked, must be the row's. A record is looked up from
# the class's scope outwards, as the compiler looks it up. Then what each
# found class's copies are inferred to do (cmake/firewall/library/records.cmake),
# on a table of its own.
# usage: cmake -DWORK_DIR=... -P check_discover_cases.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/library/discover.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/firewall/library/records.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
set(failures "")

# Discovers the classes of the header `text`: `found` is what must be found,
# "Class=Record" each, `skipped` the classes that must be reported as not
# checkable, both ";"-separated lists in the text's order, and the list
# after them, where there is one, the classes that must be reported as
# another library's handles. The text is the header's as the preprocessor
# leaves it: its line markers may place some of it in other headers, and
# @HEADER@ stands for the header's own path.
function(discover_case id text found skipped)
  set(header "${WORK_DIR}/${id}.h")
  string(REPLACE "@HEADER@" "${header}" text "${text}")
  file(WRITE "${header}" "${text}")
  set(text "# 1 \"${header}\"\n${text}")
  handle_cpp_compact(text pp)
  handle_read_all_records(pp_TEXT all)
  handle_firewall_discover(pp_TEXT all "${header}" got WHOLE text)
  set(pairs "")
  set(i 0)
  foreach(class IN LISTS got_CLASSES)
    list(APPEND pairs "${class}=${got_RECORD_${i}}")
    math(EXPR i "${i} + 1")
  endforeach()
  set(names "")
  foreach(entry IN LISTS got_SKIPPED)
    string(REGEX REPLACE "\\|.*$" "" entry "${entry}")
    list(APPEND names "${entry}")
  endforeach()
  set(handles "")
  foreach(entry IN LISTS got_FOREIGN)
    string(REGEX REPLACE "\\|.*$" "" entry "${entry}")
    list(APPEND handles "${entry}")
  endforeach()
  if(NOT pairs STREQUAL found)
    string(APPEND failures "\n  ${id}: finds '${pairs}', where it must find '${found}'")
  elseif(NOT names STREQUAL skipped)
    string(APPEND failures "\n  ${id}: cannot check '${names}', where it must not check '${skipped}':\n${got_SKIPPED}")
  elseif(NOT handles STREQUAL "${ARGV4}")
    string(APPEND failures "\n  ${id}: takes '${handles}' for other libraries' handles, where it must take '${ARGV4}':\n${got_FOREIGN}")
  else()
    message(STATUS "${id}: as it must")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Records declared ahead of the class's namespace, in it, in a template
# argument (where the declaration is the namespace's), and nested.
discover_case(record-scopes [=[
#include <memory>
class KTagPrivate;
class Shadowed;
namespace ks {
class IndexPrivate;
class Shadowed;
class Tag { std::unique_ptr<KTagPrivate> const d; friend class ::KTagPrivate; };
class Index { const std::unique_ptr<IndexPrivate> d; };
class Url { std::unique_ptr<class UrlPrivate> d; friend class UrlPrivate; };
class Settings { class Private; Private* const d; };
class Twice { Shadowed* d; };
namespace inner { class Deep { std::unique_ptr<KTagPrivate> d; }; }
}
]=] "ks::Tag=KTagPrivate;ks::Index=ks::IndexPrivate;ks::Url=ks::UrlPrivate;ks::Settings=ks::Settings::Private;ks::Twice=ks::Shadowed;ks::inner::Deep=KTagPrivate" "")

# Records named with a partial qualification: its first name is looked up
# from the class's scope outwards, a nested namespace or a class of it.
discover_case(partly-qualified [=[
#include <memory>
namespace detail { struct Stray; }
namespace geo {
namespace detail { struct ProjectionState; }
class Projection { std::unique_ptr<detail::ProjectionState> state_; };
class Loose { std::unique_ptr<::detail::Stray> d; };
namespace io { class Reader { detail::ProjectionState* d; }; }
class Grid { struct Impl; std::unique_ptr<Grid::Impl> d; };
}
]=] "geo::Projection=geo::detail::ProjectionState;geo::Loose=detail::Stray;geo::io::Reader=geo::detail::ProjectionState;geo::Grid=geo::Grid::Impl" "")

# Records held const, as a copy-on-write value class shares an immutable
# one: const inside the smart pointer's brackets, ahead of the name or
# after it, and a pointer to const.
discover_case(const-records [=[
#include <memory>
namespace geo {
class Polygon { struct Impl; std::shared_ptr<const Impl> impl_; };
class Ring { struct Impl; std::unique_ptr<const Impl> impl_; };
class Arc { struct Impl; std::shared_ptr<Impl const> impl_; };
class Span { class Data; const Data* d; };
class Tile { class Data; Data const* const d; };
}
]=] "geo::Polygon=geo::Polygon::Impl;geo::Ring=geo::Ring::Impl;geo::Arc=geo::Arc::Impl;geo::Span=geo::Span::Data;geo::Tile=geo::Tile::Data" "")

# A record that a C library declares by a typedef, at global scope.
discover_case(typedef-handle [=[
extern "C" { typedef struct engine_db engine_db; }
namespace ks { class Connection { engine_db* db; }; }
]=] "ks::Connection=engine_db" "")

# Records named through an alias, as C-heritage headers name them: a
# typedef of the record, a using of it, a typedef that hides the pointer
# itself, one in a namespace, and a pointer alias of a record's alias; the
# record is the class that the alias names. An alias of a pointer held by a
# pointer, or by a smart pointer, holds no record, nor does an alias of a
# class that the headers define.
discover_case(aliased-records [=[
#include <memory>
typedef struct parser_state parser_state_t;
using LexState = struct lexer_state;
struct scanner_state;
typedef scanner_state* scanner_handle;
typedef parser_state_t* parser_handle;
struct shown { int n; };
typedef shown shown_t;
namespace cx { typedef const struct cx_state* cx_handle; }
class Parser { parser_state_t* state_; };
class Lexer { std::unique_ptr<LexState> state_; };
class Scanner { scanner_handle h_; };
class Reader { parser_handle h_; };
namespace cx { class Context { cx_handle h; }; }
class Indirect { scanner_handle* hh; };
class Owning { std::unique_ptr<scanner_handle> h; };
class Plain { shown_t* s; };
]=] "Parser=parser_state;Lexer=lexer_state;Scanner=scanner_state;Reader=parser_state;cx::Context=cx::cx_state" "")

# Not pimpl classes: a pointer to a class that the headers define.
discover_case(complete-pointee [=[
namespace ks {
class Job { public: virtual ~Job(); int n; };
class Tracker { Job* job; };
}
]=] "" "")

# Not pimpl classes either: a smart pointer of the library's own, whose
# pointee is its template parameter; beside it, a class template that hides
# a record, which the headers instantiate nowhere.
discover_case(template-parameter-pointee [=[
namespace ks {
template <typename T> class SharedDataPointer { T* m_data = nullptr; };
template <class Key, class T = int> class Box { std::unique_ptr<T> value; };
template <class T> class Cache { struct Impl; Impl* d; };
}
]=] "" "ks::Cache")

# The instances of a class template that its namespace declares the library
# instantiates, each named in that namespace, whether the declaration
# qualifies the template or not, and whatever its arguments name.
discover_case(template-instances [=[
namespace ks {
template <class Key> class Cache { struct Impl; Impl* d; };
extern template class Cache<int>;
extern template class Cache<std::string>;
extern template class ks::Cache<std::pair<int, long>>;
}
]=] "ks::Cache<int>=ks::Cache<int>::Impl;ks::Cache<std::string>=ks::Cache<std::string>::Impl;\
ks::Cache<std::pair<int,long>>=ks::Cache<std::pair<int,long>>::Impl" "")

# Classes that hold an incomplete record through an owning wrapper of the
# library's own, as Qt- and KDE-style libraries do, or through a smart
# pointer with a deleter of its own: none is among the pointers that the
# checks prove, so each is reported as one that cannot be checked. A
# wrapper of a complete class or of a template parameter, and the
# standard's containers of complete types, hide nothing, nor does a
# template of a class that the headers never declare (QHash<QString, int>,
# whose QString a header of the system defines).
discover_case(owning-wrappers [=[
#include <memory>
#include <optional>
#include <vector>
namespace kx {
template <typename T> class SharedDataPointer { T* d = nullptr; };
namespace detail { template <class T> class Owner { T* p = nullptr; }; }
struct Point { int x, y; };
struct TreeDeleter { void operator()(struct Tree* tree) const; };
class Document { class Private; SharedDataPointer<Private> d; };
class Engine { struct Impl; detail::Owner<Impl> impl_; };
class Forest { std::unique_ptr<struct Tree, TreeDeleter> tree; };
class Values { std::vector<int> v; };
class Where { std::optional<Point> p; };
class Points { SharedDataPointer<Point> p; };
template <class T> class Holder { detail::Owner<T> held; };
class Index { QHash<QString, int> names; };
}
]=] "" "kx::Document;kx::Engine;kx::Forest")

# Classes that wrap another library's handle: each points to a class that
# only a header outside the library declares, one of the system's (which
# the text that discovery reads leaves out) or another package's, beside a
# member of its own or beside a second such pointer. A class that the
# library's own header declares too is the library's record, as is the
# record of a class whose other pointer is another's handle, a second
# member beside it; and a system header's class of the same name as a
# nested record is not that record.
discover_case(foreign-handles [=[
# 1 "/usr/include/sqlite3.h" 1 3 4
typedef struct sqlite3 sqlite3;
# 1 "/usr/include/x86_64-linux-gnu/bits/types/FILE.h" 1 3 4
typedef struct _IO_FILE FILE;
namespace std { struct Impl; }
# 1 "/opt/wayland/include/wayland-client.h" 1
struct wl_surface;
struct wl_display;
struct wl_buffer;
# 2 "@HEADER@" 2
struct wl_buffer;
struct pg_conn;
namespace kit {
class Database { sqlite3* db_; };
class File { FILE* f_; };
class Window { wl_surface* surface_; int w_; };
class Display { wl_display* display_; wl_surface* surface_; };
class Buffer { wl_buffer* buffer_; };
class Conn { pg_conn* c_; };
class Gadget { struct Impl; Impl* d; };
class Canvas { struct Impl; Impl* d; wl_surface* surface_; };
}
]=] "kit::Buffer=wl_buffer;kit::Conn=pg_conn;kit::Gadget=kit::Gadget::Impl" "kit::Canvas"
    "kit::Database;kit::File;kit::Window;kit::Display")

include("${CMAKE_CURRENT_LIST_DIR}/discover_copies_cases.cmake")

if(failures)
  message(FATAL_ERROR "the call on a library finds its classes otherwise than it must:${failures}")
endif()
