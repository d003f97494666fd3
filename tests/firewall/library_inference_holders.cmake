# A table of check_library_inference.cmake, how a class holds its record:
# through an alias of it, as C-heritage libraries name it, which the call
# follows to the record that a unit defines; or through an owning wrapper of
# the library's own, as Qt- and KDE-style libraries hold it, which the
# checks do not prove, so the call says that it cannot check the class; or
# not at all, a handle of another library's that a header outside the
# library declares, which the call names apart, failing nothing.
# Each row is an inference_case(), as in library_inference_records.cmake.

# A typedef of the record, a using of it, and a typedef that hides the
# pointer too, each record defined in the class's unit.
inference_case(aliased_records
  HEADER [=[
#include <memory>
typedef struct parser_state parser_state_t;
using LexState = struct lexer_state;
struct scanner_state;
typedef scanner_state* scanner_handle;
class Parser {
 public:
  Parser();
  ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
 private:
  parser_state_t* state_;
};
class Lexer {
 public:
  Lexer();
  ~Lexer();
 private:
  std::unique_ptr<LexState> state_;
};
class Scanner {
 public:
  Scanner();
  ~Scanner();
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;
 private:
  scanner_handle h_;
};
]=]
  UNITS parse.cpp [=[
#include "aliased_records.h"
struct parser_state { int depth = 0; };
struct lexer_state { int line = 1; };
struct scanner_state { int offset = 0; };
Parser::Parser() : state_(new parser_state) {}
Parser::~Parser() { delete state_; }
Lexer::Lexer() : state_(new lexer_state) {}
Lexer::~Lexer() = default;
Scanner::Scanner() : h_(new scanner_state) {}
Scanner::~Scanner() { delete h_; }
]=]
  WANTS "checked: Parser: record parser_state, defined in aliased_records/src/parse.cpp, COPY DELETED, .*"
        "checked: Lexer: record lexer_state, defined in aliased_records/src/parse.cpp, COPY DELETED, .*"
        "checked: Scanner: record scanner_state, defined in aliased_records/src/parse.cpp, COPY DELETED, .*")

# A copy-on-write class of a shared data pointer of the library's own, and
# a class of an owner template in a detail namespace: each is reported, with
# its wrapper; a class that holds a complete type in a template is none.
inference_case(owning_wrappers
  HEADER [=[
#include <vector>
namespace kd {
template <typename T> class SharedDataPointer {
 public:
  explicit SharedDataPointer(T* data = nullptr) : m_data(data) {}
 private:
  T* m_data;
};
namespace detail {
template <class T> class Owner {
 public:
  explicit Owner(T* held = nullptr) : held_(held) {}
 private:
  T* held_;
};
}
class Document {
 public:
  Document();
 private:
  class Private;
  SharedDataPointer<Private> d;
};
class Engine {
 public:
  Engine();
 private:
  struct Impl;
  detail::Owner<Impl> impl_;
};
class Samples {
 public:
  int count() const;
 private:
  std::vector<int> values_;
};
}
]=]
  UNITS document.cpp [=[
#include "owning_wrappers.h"
namespace kd {
class Document::Private { public: int pages = 0; };
struct Engine::Impl { int speed = 0; };
Document::Document() : d(new Private) {}
Engine::Engine() : impl_(new Impl) {}
int Samples::count() const { return static_cast<int>(values_.size()); }
}
]=]
  WANTS "cannot be checked: kd::Document: .*: it holds its record through SharedDataPointer<Private> \\(d\\), not a raw pointer, std::unique_ptr with its default deleter or std::shared_ptr, .*"
        "cannot be checked: kd::Engine: .*: it holds its record through detail::Owner<Impl> \\(impl_\\), .*"
  FORBIDS ".*Samples.*" ".*SharedDataPointer:.*" ".*Owner:.*")

# Handles of other libraries: FILE of the C library, and classes of two
# packages outside the project (written beside it, as an install would lay
# them), one a plain and one a SYSTEM include folder of an imported target
# that the library links. None is a record of the library's: each class is
# named as a handle, not as one that cannot be checked. A class that the
# library's own header declares, and no unit defines, cannot be checked,
# and the report says what to do where it is another's handle; records of
# the library's beside them are checked, one declared in a header of its
# folders that is none of its public ones.
inference_case(other_libraries_handles
  BEFORE [=[
add_library(other_libraries_handles_wl INTERFACE IMPORTED)
set_target_properties(other_libraries_handles_wl PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/../other_packages/wayland")
add_library(other_libraries_handles_sql INTERFACE IMPORTED)
target_include_directories(other_libraries_handles_sql SYSTEM INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/../other_packages/sql")]=]
  LINKS "PUBLIC other_libraries_handles_wl other_libraries_handles_sql"
  HEADER [=[
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <wayland-client.h>
#include "../src/engine_fwd.h"
struct pg_conn;
namespace kit {
class Motor { public: Motor(); ~Motor(); Motor(const Motor&) = delete; Motor& operator=(const Motor&) = delete; private: Engine* engine_; };
class Database { public: Database(); ~Database(); Database(const Database&) = delete; Database& operator=(const Database&) = delete; private: sqlite3* db_; };
class File { public: File(); ~File(); File(const File&) = delete; File& operator=(const File&) = delete; private: FILE* f_; };
class Window { public: Window(); private: wl_surface* surface_; int width_; };
class Conn { public: Conn(); private: pg_conn* c_; };
class Widget { public: Widget(); ~Widget(); private: struct Impl; std::unique_ptr<Impl> d; };
}
]=]
  UNITS kit.cpp [=[
#include "other_libraries_handles.h"
struct Engine { int rpm = 0; };
namespace kit {
struct Widget::Impl { int n = 0; };
Motor::Motor() : engine_(new Engine) {}
Motor::~Motor() { delete engine_; }
Database::Database() : db_(nullptr) {}
Database::~Database() {}
File::File() : f_(nullptr) {}
File::~File() {}
Window::Window() : surface_(nullptr), width_(0) {}
Conn::Conn() : c_(nullptr) {}
Widget::Widget() : d(new Impl) {}
Widget::~Widget() = default;
}
]=]
  engine_fwd.h [=[
struct Engine;
]=]
  ../../../other_packages/wayland/wayland-client.h [=[
struct wl_surface;
struct wl_surface* wl_compositor_create_surface(void);
]=]
  ../../../other_packages/sql/sqlite3.h [=[
typedef struct sqlite3 sqlite3;
int sqlite3_open(const char* name, sqlite3** db);
]=]
  WANTS "not checked: kit::Database: it holds a pointer to sqlite3, which [^\n]*/other_packages/sql/sqlite3.h declares, outside the library: a handle of another library"
        "not checked: kit::File: it holds a pointer to FILE, which [^\n]* declares, outside the library: a handle of another library"
        "not checked: kit::Window: it holds a pointer to wl_surface, which [^\n]*/other_packages/wayland/wayland-client.h declares, outside the library: a handle of another library"
        "cannot be checked: kit::Conn: its record pg_conn is defined nowhere in the library's units and private headers: if it is another library's type, declared by a header of this library, the class wraps a handle of that library: leave it out with EXCLUDE, naming it so"
        "checked: kit::Widget: record kit::Widget::Impl, defined in other_libraries_handles/src/kit.cpp, .*"
        "checked: kit::Motor: record Engine, defined in other_libraries_handles/src/kit.cpp, .*"
  FORBIDS "cannot be checked: kit::(Database|File|Window):.*")
