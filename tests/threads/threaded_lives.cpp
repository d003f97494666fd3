// ThreadedLives THREADS LIVES: THREADS threads at once, each taking a Handle
// of its own through LIVES whole lives, as Handle.h allows for distinct
// Handles. Each life reads 0 after initialize() and, after change(), the
// value it stored, a value that no other life stores. The threads start
// together, so that their lives overlap. Standard output holds what the
// cleanups wrote. Exits 0 when every value read was the one expected; else
// names the first thread that read another, on standard error, and exits 1.
#include <atomic>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Handle.h"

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

}  // namespace

int main(int argc, char** argv) {
  const int threads = argc == 3 ? count_of(argv[1]) : 0;
  const int lives = argc == 3 ? count_of(argv[2]) : 0;
  if (threads == 0 || lives == 0) {
    std::cerr << "usage: ThreadedLives THREADS LIVES (two positive numbers)\n";
    return EXIT_FAILURE;
  }
  std::atomic<int> arriving{threads};
  // One result a thread, each written by its own thread alone.
  std::vector<char> right(static_cast<std::size_t>(threads), 0);
  std::vector<std::thread> running;
  running.reserve(right.size());
  for (int thread = 0; thread < threads; ++thread) {
    running.emplace_back([thread, lives, &arriving, &right] {
      right[static_cast<std::size_t>(thread)] = live(thread, lives, arriving) ? 1 : 0;
    });
  }
  for (std::thread& each : running) {
    each.join();
  }
  for (int thread = 0; thread < threads; ++thread) {
    if (right[static_cast<std::size_t>(thread)] == 0) {
      std::cerr << "ThreadedLives: thread " << thread
                << " read a value that its own Handle did not hold\n";
      return EXIT_FAILURE;
    }
  }
  return 0;
}
