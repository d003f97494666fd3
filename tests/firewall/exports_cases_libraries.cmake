# The forms of a library that real ones take, for check_exports_cases.cmake:
# several classes, units and public headers, a record in a private header,
# class hierarchies in a versioned namespace. Each library is correct, and
# the check must pass it.
set(hidden -fvisibility=hidden)

# The record in a private header that two units include; one of them also
# defines the members of another class of the library and a function that
# another public header marks: those headers' marks count, and the other
# class's members are left to its own call.
set(header [[#include "w_export.h"
class Gauge {
 public:
  W_EXPORT Gauge();
  W_EXPORT ~Gauge();
  W_EXPORT int read() const;
  W_EXPORT void reset();
 private:
  struct Record;
  Record* record;
};
]])
set(other [[#include "w_export.h"
class Dial {
 public:
  W_EXPORT int turn();
  int unmarked();
};
W_EXPORT int dial_count();
]])
set(private [[#include "gauge.h"
struct Gauge::Record { int value = 0; };
]])
set(unit [[#include "gauge_p.h"
Gauge::Gauge() : record(new Record) {}
Gauge::~Gauge() { delete record; }
int Gauge::read() const { return record->value; }
]])
set(second [[#include "gauge_p.h"
#include "dial.h"
void Gauge::reset() { record->value = 0; }
int Dial::turn() { return 1; }
int Dial::unmarked() { return 2; }
int dial_count() { return 1; }
]])
exports_case(private-header-other-classes CLASS Gauge RECORD Gauge::Record HEADERS gauge.h dial.h FLAGS ${hidden}
             FILES gauge.h header dial.h other gauge_p.h private gauge.cpp unit gauge_reset.cpp second FORMATS elf pe)

# Two classes of one library, a unit each, that leave their functions
# visible: a helper of the other class's unit is that class's call's to
# judge, not this one's.
set(header [[#include "w_export.h"
class Gauge {
 public:
  W_EXPORT int read() const;
};
]])
set(other [[#include "w_export.h"
class Dial {
 public:
  W_EXPORT int turn();
};
]])
set(unit [[#include "gauge.h"
int Gauge::read() const { return 1; }
]])
set(second [[#include "dial.h"
int dial_helper() { return 2; }
int Dial::turn() { return dial_helper(); }
]])
exports_case(other-units-helper CLASS Gauge RECORD GaugeRecord HEADERS gauge.h dial.h
             FILES gauge.h header dial.h other gauge.cpp unit dial.cpp second)

# Two classes whose nested classes share a name, their members marked one
# by one: each nested class is read by its full name.
set(header [[#include "w_export.h"
struct ListRecord;
class List {
 public:
  class Iterator { public: W_EXPORT int next(); };
  W_EXPORT Iterator begin() const;
 private:
  ListRecord* record;
};
class Map {
 public:
  class Iterator { public: W_EXPORT int next(); };
};
]])
set(unit [[#include "w.h"
struct ListRecord { int first; };
int List::Iterator::next() { return 1; }
List::Iterator List::begin() const { return Iterator(); }
int Map::Iterator::next() { return 2; }
]])
exports_case(nested-classes-of-one-name CLASS List RECORD ListRecord HEADERS w.h FLAGS ${hidden}
             FILES w.h header w.cpp unit)

# A class exported whole from a versioned inline namespace, with multiple
# and virtual bases (thunks, VTT, construction vtables), an exception of its
# own, a static data member, a deprecated operation, a stream operator and a
# C function.
set(header [[#include <ostream>
#include <stdexcept>
#include "w_export.h"
#define W_DEPRECATED __attribute__((__deprecated__))
#define W_DEPRECATED_EXPORT W_EXPORT W_DEPRECATED
namespace io { inline namespace v2 {
struct StreamRecord;
class W_EXPORT Error : public std::runtime_error {
 public:
  explicit Error(const char* what);
  ~Error() override;
};
class W_EXPORT Source { public: virtual ~Source(); virtual int read() = 0; };
class W_EXPORT Sink { public: virtual ~Sink(); virtual void write(int value) = 0; };
class W_EXPORT Stream : public virtual Source, public Sink {
 public:
  Stream();
  ~Stream() override;
  int read() override;
  void write(int value) override;
  static const int capacity;
  W_DEPRECATED_EXPORT int peek();
 private:
  StreamRecord* record;
};
W_EXPORT std::ostream& operator<<(std::ostream& out, const Stream& stream);
} }
extern "C" W_EXPORT int io_version(void);
]])
set(unit [[#include "w.h"
namespace io { inline namespace v2 {
struct StreamRecord { int last; };
Error::Error(const char* what) : std::runtime_error(what) {}
Error::~Error() {}
Source::~Source() {}
Sink::~Sink() {}
Stream::Stream() : record(new StreamRecord{0}) {}
Stream::~Stream() { delete record; }
int Stream::read() { if (!record) throw Error("closed"); return record->last; }
void Stream::write(int value) { record->last = value; }
const int Stream::capacity = 8;
int Stream::peek() { return record->last; }
std::ostream& operator<<(std::ostream& out, const Stream&) { return out << "stream"; }
} }
extern "C" int io_version(void) { return 2; }
]])
exports_case(bases-exceptions-and-c CLASS io::Stream RECORD io::StreamRecord HEADERS w.h FLAGS ${hidden}
             FILES w.h header w.cpp unit FORMATS elf pe)
