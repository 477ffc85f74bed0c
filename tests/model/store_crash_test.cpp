// A writer killed at random moments must leave Gesture.ini whole: every key holds the value it had
// before the write under way or after it, and everything else in the file is as it was.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/gesture_store.h"
#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

constexpr int KeyCount = 8;
const std::string Padding(700, 'p');  // large values, so that a torn file would lose keys

std::string Key(int i) { return "k" + std::to_string(i); }

// The child: writes round `round`, pass after pass over the keys in order, until it is killed.
// After its first write it says so on `started`, so that the kill falls while it is writing,
// however slowly a loaded machine lets it begin.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& directory, int round, int started) {
  GestureStore store(".\\Gesture.ini", directory);
  try {
    for (int pass = 1;; ++pass) {
      for (int i = 0; i < KeyCount; ++i) {
        store.WriteString("Main", Key(i), std::to_string(round) + "." + std::to_string(pass) + "|" + Padding);
        if (pass == 1 && i == 0) {
          const char byte = 1;
          if (write(started, &byte, 1) != 1) _exit(4);
          close(started);
        }
      }
    }
  } catch (...) {
    _exit(3);
  }
}

// The pass number a value belongs to in this round, 0 for the value from before the round.
int PassOf(const std::string& value, const std::string& before, int round) {
  if (value == before) return 0;
  const std::string prefix = std::to_string(round) + ".";
  const auto bar = value.find('|');
  if (!value.starts_with(prefix) || bar == std::string::npos || value.substr(bar + 1) != Padding) return -1;
  return std::stoi(value.substr(prefix.size(), bar - prefix.size()));
}

TEST(StoreCrashSafety, KilledWriterLeavesEveryKeyOldOrNew) {
  testing::TempDirectory directory;
  std::string file = "; written by hand\r\n[Other]\r\nkeep=this line\r\n[Main]\r\n";
  std::vector<std::string> values;
  for (int i = 0; i < KeyCount; ++i) {
    values.push_back("0.0|" + Padding);
    file += Key(i) + "=" + values.back() + "\r\n";
  }
  file += "[Tail]\r\nlast=line\r\n";
  testing::WriteBytes(directory.Store(), file);

  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  int rounds = 0, midPassRounds = 0;
  while (std::chrono::steady_clock::now() < deadline && rounds < 300) {
    const int round = ++rounds;
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      WriteUntilKilled(directory.Path(), round, started[1]);
    }
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 1) << "the writer of round " << round << " never wrote";
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

    const std::string bytes = testing::ReadBytes(directory.Store());
    ASSERT_TRUE(bytes.starts_with("; written by hand\r\n[Other]\r\nkeep=this line\r\n[Main]\r\n")) << round;
    ASSERT_TRUE(bytes.ends_with("\r\n[Tail]\r\nlast=line\r\n")) << round;
    GestureStore store(".\\Gesture.ini", directory.Path());
    // Writes go in key order, pass after pass: the keys show a prefix of that sequence.
    std::vector<int> passes;
    for (int i = 0; i < KeyCount; ++i) {
      const std::string value = store.ReadString("Main", Key(i), "<missing>");
      passes.push_back(PassOf(value, values[static_cast<std::size_t>(i)], round));
      ASSERT_GE(passes.back(), 0) << "round " << round << ", key " << i << " holds '" << value.substr(0, 20) << "'";
      values[static_cast<std::size_t>(i)] = value;
    }
    for (int i = 1; i < KeyCount; ++i) {
      ASSERT_TRUE(passes[i] == passes[0] || passes[i] == passes[0] - 1) << "round " << round << ", key " << i;
      ASSERT_LE(passes[i], passes[i - 1]) << "round " << round << ", key " << i;
    }
    if (passes.front() != passes.back()) ++midPassRounds;
  }
  // Some kills must have fallen between the writes of one pass, or the test proved nothing.
  EXPECT_GT(midPassRounds, 0) << "of " << rounds << " rounds";
}

}  // namespace
}  // namespace ostrel::model
