# A table of check_library_inference.cmake, what the call infers of a
# class's copies, each row an inference_case() as in
# library_inference_records.cmake.

# Copies forbidden the C++98 way, declared private and never defined, by
# hand or by the library's macro: a client cannot copy, as where they are
# deleted. A copy declared public and defined in the library is DEFINED.
inference_case(private_copies
  HEADER [=[
#define DISABLE_COPY(Class) Class(const Class&); Class& operator=(const Class&)
struct StreamRec;
class Stream {
 public:
  Stream();
  ~Stream();
 private:
  Stream(const Stream&);
  Stream& operator=(const Stream&);
  StreamRec* rec;
};
struct LexerRec;
class Lexer {
  DISABLE_COPY(Lexer);
 public:
  Lexer();
  ~Lexer();
 private:
  LexerRec* rec;
};
struct ArrayRec;
class Array {
 public:
  Array();
  Array(const Array& other);
  Array& operator=(const Array& other);
  ~Array();
 private:
  ArrayRec* rec;
};
]=]
  UNITS units.cpp [=[
#include "private_copies.h"
struct StreamRec { int pos; };
struct LexerRec { int line; };
struct ArrayRec { int size; };
Stream::Stream() : rec(new StreamRec) {}
Stream::~Stream() { delete rec; }
Lexer::Lexer() : rec(new LexerRec) {}
Lexer::~Lexer() { delete rec; }
Array::Array() : rec(new ArrayRec) {}
Array::Array(const Array& other) : rec(new ArrayRec(*other.rec)) {}
Array& Array::operator=(const Array& other) { *rec = *other.rec; return *this; }
Array::~Array() { delete rec; }
]=]
  WANTS "checked: Stream: record StreamRec, defined in private_copies/src/units.cpp, COPY DELETED, .*"
        "checked: Lexer: record LexerRec, defined in private_copies/src/units.cpp, COPY DELETED, .*"
        "checked: Array: record ArrayRec, defined in private_copies/src/units.cpp, COPY DEFINED, .*")

# A class that declares a move, its copies not declared: the language
# deletes its implicit copies, whatever its pointer, so no client's copy
# compiles. A move declared beside a copy that the library defines leaves
# the copy DEFINED.
inference_case(move_only
  HEADER [=[
#include <memory>
class Channel {
 public:
  Channel();
  Channel(Channel&& other) noexcept;
  ~Channel();
 private:
  struct State;
  std::shared_ptr<State> state;
};
class Socket {
 public:
  Socket();
  Socket& operator=(Socket&&) noexcept;
 private:
  struct State;
  std::shared_ptr<State> state;
};
struct BufferRec;
class Buffer {
 public:
  Buffer();
  Buffer(const Buffer& other);
  Buffer(Buffer&& other) noexcept;
  Buffer& operator=(const Buffer& other);
  ~Buffer();
 private:
  BufferRec* rec;
};
]=]
  UNITS units.cpp [=[
#include "move_only.h"
#include <utility>
struct Channel::State { int fd; };
struct Socket::State { int fd; };
struct BufferRec { int size; };
Channel::Channel() : state(std::make_shared<State>()) {}
Channel::Channel(Channel&& other) noexcept : state(std::move(other.state)) {}
Channel::~Channel() = default;
Socket::Socket() : state(std::make_shared<State>()) {}
Socket& Socket::operator=(Socket&& other) noexcept { state = std::move(other.state); return *this; }
Buffer::Buffer() : rec(new BufferRec) {}
Buffer::Buffer(const Buffer& other) : rec(new BufferRec(*other.rec)) {}
Buffer::Buffer(Buffer&& other) noexcept : rec(other.rec) { other.rec = nullptr; }
Buffer& Buffer::operator=(const Buffer& other) { *rec = *other.rec; return *this; }
Buffer::~Buffer() { delete rec; }
]=]
  WANTS "checked: Channel: record Channel::State, defined in move_only/src/units.cpp, COPY DELETED, .*"
        "checked: Socket: record Socket::State, defined in move_only/src/units.cpp, COPY DELETED, .*"
        "checked: Buffer: record BufferRec, defined in move_only/src/units.cpp, COPY DEFINED, .*")
