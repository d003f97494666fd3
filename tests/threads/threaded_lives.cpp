// ThreadedLives THREADS LIVES [--check-writes]: THREADS threads at once, each
// taking a Handle of its own through LIVES whole lives, as Handle.h allows for
// distinct Handles. Each life reads 0 after initialize() and, after change(),
// the value it stored, a value that no other life stores. The threads start
// together, so that their lives overlap. Standard output holds what the
// cleanups wrote. With --check-writes, std::cout writes through a
// WriteRecorder, and each thread's own writes must hold its LIVES lines, each
// the text "Deleting smile..." and then a line end, with every text in one
// write, whole: a cleanup that writes its text in pieces fails however the
// threads were scheduled. Exits 0 when every value read was the one expected
// and, with --check-writes, every cleanup wrote its text whole; else says
// which thread did not, and what it read or wrote, on standard error, and
// exits 1.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Handle.h"
#include "write_recorder.h"

namespace {

// Takes one Handle through `lives` lives, once every thread has arrived;
// true when each read gave what it must.
bool live(int thread, int lives, std::atomic<int>& arriving) {
  arriving.fetch_sub(1);
  while (arriving.load() > 0) {
    std::this_thread::yield();
  }
  bool right = true;
  Handle handle;
  for (int life = 0; life < lives; ++life) {
    handle.initialize();
    right = right && handle.read() == 0;
    const int value = (thread * lives) + life + 1;
    handle.change(value);
    right = right && handle.read() == value;
    handle.cleanup();
  }
  return right;
}

// The positive int that `text` spells, or 0.
int count_of(const char* text) {
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    return text[used] == '\0' && n > 0 ? n : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

constexpr std::string_view kText = "Deleting smile...";

// `bytes` as a quoted text, with its line ends shown as \n.
std::string quoted(std::string_view bytes) {
  std::string shown = "'";
  for (const char c : bytes) {
    shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return shown + "'";
}

// What one thread's writes break of what its `lives` cleanups must write:
// their lines, each the text and then a line end, in order and nothing else,
// and each text within one write. Empty when they break nothing.
std::string fault_in(const WriteRecorder::Writes& writes, int lives) {
  const std::string line = std::string(kText) + "\n";
  std::string expected;
  for (int life = 0; life < lives; ++life) {
    expected += line;
  }
  const std::string& bytes = writes.bytes;
  const auto differs = std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end());
  if (differs.first != bytes.end() || differs.second != expected.end()) {
    const auto at = static_cast<std::size_t>(differs.first - bytes.begin());
    const std::size_t start = at - (at % line.size());
    return "its writes hold " + std::to_string(bytes.size()) + " bytes, expected " +
           std::to_string(expected.size()) + "; from the start of cleanup " +
           std::to_string((start / line.size()) + 1) + "'s line they hold " +
           quoted(std::string_view(bytes).substr(start, 2 * line.size())) + ", not " + quoted(line);
  }
  // The bytes are the lines: a write that ends inside a text splits it.
  for (const std::size_t end : writes.ends) {
    const std::size_t in_line = end % line.size();
    if (in_line == 0 || in_line == kText.size()) {
      continue;
    }
    const std::size_t start = end - in_line;
    std::string pieces;
    std::size_t from = start;
    for (const std::size_t each : writes.ends) {
      if (each > start && from < start + line.size()) {
        const std::size_t to = std::min(each, start + line.size());
        pieces += " " + quoted(std::string_view(bytes).substr(from, to - from));
        from = to;
      }
    }
    return "cleanup " + std::to_string((start / line.size()) + 1) +
           " wrote its line in these writes:" + pieces + "; its text must come in one write, whole";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  const bool check_writes = argc == 4 && std::string_view(argv[3]) == "--check-writes";
  const bool arguments = argc == 3 || check_writes;
  const int threads = arguments ? count_of(argv[1]) : 0;
  const int lives = arguments ? count_of(argv[2]) : 0;
  if (threads == 0 || lives == 0) {
    std::cerr << "usage: ThreadedLives THREADS LIVES [--check-writes] (two positive numbers)\n";
    return EXIT_FAILURE;
  }
  std::streambuf* const out = std::cout.rdbuf();
  std::optional<WriteRecorder> recorder;
  if (check_writes) {
    recorder.emplace(out, static_cast<std::size_t>(threads));
    std::cout.rdbuf(&*recorder);
  }
  std::atomic<int> arriving{threads};
  // One result a thread, each written by its own thread alone.
  std::vector<char> right(static_cast<std::size_t>(threads), 0);
  std::vector<std::thread> running;
  running.reserve(right.size());
  for (int thread = 0; thread < threads; ++thread) {
    running.emplace_back([thread, lives, &arriving, &right, &recorder] {
      if (recorder) {
        recorder->record_as(static_cast<std::size_t>(thread));
      }
      right[static_cast<std::size_t>(thread)] = live(thread, lives, arriving) ? 1 : 0;
    });
  }
  for (std::thread& each : running) {
    each.join();
  }
  std::cout.rdbuf(out);
  for (int thread = 0; thread < threads; ++thread) {
    if (right[static_cast<std::size_t>(thread)] == 0) {
      std::cerr << "ThreadedLives: thread " << thread
                << " read a value that its own Handle did not hold\n";
      return EXIT_FAILURE;
    }
  }
  if (!recorder) {
    return 0;
  }
  for (int thread = 0; thread < threads; ++thread) {
    const std::string fault = fault_in(recorder->writes(static_cast<std::size_t>(thread)), lives);
    if (!fault.empty()) {
      std::cerr << "ThreadedLives: thread " << thread << ": " << fault << "\n";
      return EXIT_FAILURE;
    }
  }
  if (recorder->unrecorded() != 0) {
    std::cerr << "ThreadedLives: " << recorder->unrecorded()
              << " writes to std::cout came from threads other than the Handles' own\n";
    return EXIT_FAILURE;
  }
  return 0;
}
