# A table of check_library_inference.cmake, how a class holds its record:
# through an alias of it, as C-heritage libraries name it, which the call
# follows to the record that a unit defines; or through an owning wrapper of
# the library's own, as Qt- and KDE-style libraries hold it, which the
# checks do not prove, so the call says that it cannot check the class.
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
