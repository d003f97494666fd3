/*
 * Files each write under the record its thread chose, then passes it to the target. A thread-local
 * pointer makes that choice, so record_as() must run on the writing thread before its first write.
 * Writes from a thread that has not called it are counted and still passed on.
 */
#include "write_recorder.h"

#include <cstddef>
#include <streambuf>

namespace {
// The record of the calling thread, or none.
thread_local WriteRecorder::Writes* recording = nullptr;
}  // namespace

WriteRecorder::WriteRecorder(std::streambuf* target, std::size_t threads)
    : target_(target), records_(threads) {}

// The pointer stays valid because records_ is sized once, in the constructor; at() throws for an
// index out of range.
void WriteRecorder::record_as(std::size_t thread) { recording = &records_.at(thread); }

const WriteRecorder::Writes& WriteRecorder::writes(std::size_t thread) const {
  return records_.at(thread);
}

int WriteRecorder::unrecorded() const { return unrecorded_.load(); }

void WriteRecorder::record(const char_type* s, std::size_t n) {
  if (recording == nullptr) {
    // Atomic, since several threads may get here at once.
    unrecorded_.fetch_add(1);
    return;
  }
  recording->bytes.append(s, n);
  // The end is the length so far: writes of 17 bytes and then 1 record 17 and 18.
  recording->ends.push_back(recording->bytes.size());
}

WriteRecorder::int_type WriteRecorder::overflow(int_type ch) {
  // Without a put area there is nothing to flush: only a character is a write.
  if (traits_type::eq_int_type(ch, traits_type::eof())) {
    // Returning eof itself would report a failure.
    return traits_type::not_eof(ch);
  }
  const char_type c = traits_type::to_char_type(ch);
  record(&c, 1);
  return target_->sputc(c);
}

std::streamsize WriteRecorder::xsputn(const char_type* s, std::streamsize n) {
  record(s, static_cast<std::size_t>(n));
  return target_->sputn(s, n);
}

int WriteRecorder::sync() { return target_->pubsync(); }
