# A table of check_library_inference.cmake, how a class holds its record:
# through an alias of it, as C-heritage libraries name it, which the call
# follows to the record that a unit defines.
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
