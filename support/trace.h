#ifndef HANDLE_SUPPORT_TRACE_H
#define HANDLE_SUPPORT_TRACE_H

#include <cstddef>
#include <streambuf>
#include <string_view>

// One ordered, fixed-capacity log of what the code under test does to the
// world: the characters it writes, each flush, and each allocation and release
// of the free store. The log never allocates, so it can record the free store
// itself; the test binary's replaced global allocation functions feed it.
namespace trace {

// Clears the log and starts recording allocations and releases.
void start();

// Stops recording allocations and releases; the log stays readable.
void stop();

// Everything logged since start(): written text verbatim, "[flush]" for each
// flush, "[allocate]" for each allocation, "[release]" for the release of a
// block allocated while recording and "[release:older]" for any other release.
std::string_view text();

// Makes the next allocation while recording fail with std::bad_alloc.
void fail_next_allocation();

// A block of the free store as the replaced allocation function handed it out.
struct Block {
  const void* address;
  std::size_t size;
};

// The most recent block allocated while recording, or {nullptr, 0} if none.
// Every such block is filled with kFill before it is handed out, so a byte
// that the code under test never writes is seen as kFill, not as whatever the
// free store held before.
Block last_allocation();
constexpr unsigned char kFill = 0xA5;

// A stream buffer that logs what is written through it, each write preceded
// by `label`, and each flush as "[flush]".
class RecordingBuffer : public std::streambuf {
 public:
  explicit RecordingBuffer(std::string_view label) : label_(label) {}

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char_type* s, std::streamsize n) override;
  int sync() override;

 private:
  std::string_view label_;
};

}  // namespace trace

#endif  // HANDLE_SUPPORT_TRACE_H
