/*
 * Backs the global operator new and delete with malloc and free and, while recording is on, notes
 * their calls in a fixed character array. RecordingBuffer appends to the same array, recording or
 * not, so stream output and free-store events keep their relative order. All state is
 * unsynchronised globals, so use it from one thread at a time.
 */
#include "trace.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace trace {
namespace {

constexpr std::size_t kCapacity = 4096;
std::array<char, kCapacity> log_text;
std::size_t log_size = 0;

constexpr std::size_t kMaxBlocks = 64;
std::array<void*, kMaxBlocks> blocks;  // allocated while recording, not yet released
std::size_t block_count = 0;
Block last_block{nullptr, 0};

bool recording = false;
bool fail_next = false;

void append(std::string_view s) {
  for (char c : s) {
    if (log_size == kCapacity) {
      std::abort();  // a test that writes this much is broken
    }
    log_text[log_size++] = c;
  }
}

void note_allocation(void* p, std::size_t size) {
  if (block_count == kMaxBlocks) {
    std::abort();
  }
  std::memset(p, kFill, size);
  blocks[block_count++] = p;
  // Keeps the size asked for, so a request for 0 bytes reports 0 although malloc got 1.
  last_block = {p, size};
  append("[allocate]");
}

void note_release(const void* p) {
  for (std::size_t i = 0; i < block_count; ++i) {
    if (blocks[i] == p) {
      // The last entry fills the gap: releasing the first of three moves the third to index 0. The
      // entry must go, since malloc may reuse the address.
      blocks[i] = blocks[--block_count];
      append("[release]");
      return;
    }
  }
  append("[release:older]");
}

}  // namespace

void start() {
  log_size = 0;
  // Blocks still held from an earlier recording are forgotten, so releasing them now logs as
  // older.
  block_count = 0;
  last_block = {nullptr, 0};
  fail_next = false;
  recording = true;
}

void stop() { recording = false; }

std::string_view text() { return {log_text.data(), log_size}; }

void fail_next_allocation() { fail_next = true; }

Block last_allocation() { return last_block; }

RecordingBuffer::int_type RecordingBuffer::overflow(int_type ch) {
  // With no character to log, eof still needs a non-eof result to signal success.
  if (traits_type::eq_int_type(ch, traits_type::eof())) {
    return traits_type::not_eof(ch);
  }
  append(label_);
  const char c = traits_type::to_char_type(ch);
  append({&c, 1});
  return ch;
}

std::streamsize RecordingBuffer::xsputn(const char_type* s, std::streamsize n) {
  append(label_);
  append({s, static_cast<std::size_t>(n)});
  return n;
}

int RecordingBuffer::sync() {
  append("[flush]");
  return 0;
}

}  // namespace trace

// Replaced global allocation functions for the whole test binary. The array
// and nothrow forms call these by default.
void* operator new(std::size_t size) {
  if (trace::recording && trace::fail_next) {
    // Cleared before throwing, so just one allocation fails, and it leaves no log entry.
    trace::fail_next = false;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like exhaustion.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  if (trace::recording) {
    trace::note_allocation(p, size);
  }
  return p;
}

void operator delete(void* p) noexcept {
  if (p == nullptr) {
    return;
  }
  if (trace::recording) {
    trace::note_release(p);
  }
  std::free(p);
}

void operator delete(void* p, std::size_t /*size*/) noexcept { operator delete(p); }
