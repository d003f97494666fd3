#ifndef HANDLE_TESTS_THREADS_WRITE_RECORDER_H
#define HANDLE_TESTS_THREADS_WRITE_RECORDER_H

#include <atomic>
#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that hands every call on to another buffer as it came, one
// call for one, and records, for each thread that has said which it is, the
// writes that the thread made through it: the bytes of each xsputn and each
// overflow, in order. Each thread records into a record of its own, so the
// recording takes no lock and orders nothing between threads: the other
// buffer sees the calls it would see without the recorder, from the same
// threads and as concurrently, and ThreadSanitizer no more synchronisation
// than there is. It has no put area, so that no write is held back or joined
// to another. One recorder at a time may record.
class WriteRecorder : public std::streambuf {
 public:
  // One thread's writes: their bytes end to end, and the offset in `bytes`
  // at which each write ends.
  struct Writes {
    std::string bytes;
    std::vector<std::size_t> ends;
  };

  // Passes on to `target`, and keeps a record for each of `threads` threads.
  WriteRecorder(std::streambuf* target, std::size_t threads);

  // From now on, the calling thread's writes go into record `thread`, which
  // no other thread may use, and which is read only once the thread is
  // joined.
  void record_as(std::size_t thread);

  // What thread `thread` wrote while recording.
  [[nodiscard]] const Writes& writes(std::size_t thread) const;

  // The writes made by threads that never called record_as().
  [[nodiscard]] int unrecorded() const;

 protected:
  int_type overflow(int_type ch) override;
  std::streamsize xsputn(const char_type* s, std::streamsize n) override;
  int sync() override;

 private:
  void record(const char_type* s, std::size_t n);

  std::streambuf* target_;
  std::vector<Writes> records_;
  std::atomic<int> unrecorded_{0};
};

#endif  // HANDLE_TESTS_THREADS_WRITE_RECORDER_H
