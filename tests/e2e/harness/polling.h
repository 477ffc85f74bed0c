#pragma once
// Every wait of the harness polls a condition against a deadline: a test is as fast as the
// program allows and still ends when the program never gets there.
#include <chrono>
#include <thread>

namespace ostrel::e2e {

using namespace std::chrono_literals;

// True as soon as condition() is true; false when it is still false at the timeout.
template <typename Condition>
bool PollUntil(Condition&& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = 50ms) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(interval);
  }
}

}  // namespace ostrel::e2e
