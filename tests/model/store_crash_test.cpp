// A writer killed at random moments must leave Gesture.ini whole: every key holds the value it had
// before the write under way or after it, and everything else in the file is as it was. A delete
// of a gesture, which moves every later key down, leaves the whole table as it was before the
// delete or after it: never two rows with the same steps, never a command one row off.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "model/gesture_load.h"
#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "model/memory_list_rows.h"
#include "model/store_keys.h"
#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

constexpr int KeyCount = 8;
const std::string Padding(700, 'p');  // large values, so that a torn file would lose keys

std::string Key(int i) { return "k" + std::to_string(i); }

// A child process that works on the store and reports its progress, a byte at a time, on a pipe.
struct Child {
  pid_t pid = -1;
  int reports = -1;  // the pipe's end the parent reads
};

// Forks a child that runs `work` with the pipe's end to write to; `work` never returns.
template <typename Work>
Child StartChild(Work work) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("no fork");
  if (pid == 0) {
    close(ends[0]);
    work(ends[1]);
  }
  close(ends[1]);
  return {pid, ends[0]};
}

// Kills the child; true when it was still running until then.
bool KillChild(const Child& child) {
  kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.reports);
  return WIFSIGNALED(status);
}

// The child: writes round `round`, pass after pass over the keys in order, until it is killed.
// After its first write it says so on `started`, so that the kill falls while it is writing,
// however slowly a loaded machine lets it begin.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& directory, int round, int started) {
  GestureStore store(".\\Gesture.ini", directory);
  try {
    for (int pass = 1;; ++pass) {
      for (int i = 0; i < KeyCount; ++i) {
        store.WriteString("Main", Key(i), std::to_string(round) + "." + std::to_string(pass) + "|" + Padding);
        store.Close();  // each write its own replace, as one handler's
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
    const Child writer = StartChild([&](int started) { WriteUntilKilled(directory.Path(), round, started); });
    char byte = 0;
    ASSERT_EQ(read(writer.reports, &byte, 1), 1) << "the writer of round " << round << " never wrote";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_TRUE(KillChild(writer)) << "the writer stopped by itself in round " << round;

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

constexpr std::int32_t TableRows = 40;

// Row `id` of the first table: its one step is the id, its command names the id too.
std::string CommandOf(std::int32_t id) { return "cmd" + std::to_string(id) + "|" + Padding; }

std::string FirstTable() {
  std::string file = "; written by hand\r\n[Main]\r\nNum=" + std::to_string(TableRows) + "\r\n";
  for (std::int32_t row = 0; row < TableRows; ++row) {
    file += AngleKey(row) + "=" + std::to_string(row) + " \r\n" + CommandKey(row) + "=" + CommandOf(row) + "\r\n";
  }
  return file + "[Messages]\r\nNumOfMessages=0\r\n";
}

// The child: loads the table and deletes gestures, a byte on `deleted` after each, until none is
// left; then it waits to be killed.
[[noreturn]] void DeleteUntilKilled(const std::filesystem::path& directory, int deleted) {
  try {
    GestureTable table;
    MemoryListRows list1, list2, catalogue;
    GestureStore load(".\\Gesture.ini", directory);
    LoadGestures(load, table, list1, list2, catalogue, nullptr);
    for (std::int32_t done = 0; table.GestureCount > 0; ++done) {
      list1.SetItemIndex((done * 7) % table.GestureCount);
      GestureStore store(".\\Gesture.ini", directory);
      DeleteGesture(table, list1, list2, store);
      const char byte = 1;
      if (write(deleted, &byte, 1) != 1) _exit(4);
    }
  } catch (...) {
    _exit(3);
  }
  for (;;) pause();
}

// The number of rows, when the file holds a whole table left by some deletes of the first one:
// every row's command goes with its steps, the rows keep their first order without a repeat, and
// no key is left past the count. Otherwise a failure that says what is wrong.
::testing::AssertionResult WholeTable(const std::filesystem::path& directory, std::int32_t& rows) {
  GestureStore store(".\\Gesture.ini", directory);
  rows = store.ReadInteger("Main", "Num", -1);
  if (rows < 0 || rows > TableRows) return ::testing::AssertionFailure() << "Num is " << rows;
  std::int32_t previous = -1;
  for (std::int32_t row = 0; row < rows; ++row) {
    const std::string steps = store.ReadString("Main", AngleKey(row), "<missing>");
    const std::int32_t id = std::atoi(steps.c_str());
    if (steps != std::to_string(id) || id <= previous)
      return ::testing::AssertionFailure() << "row " << row << " has the steps '" << steps << "' after " << previous;
    if (store.ReadString("Main", CommandKey(row), "") != CommandOf(id))
      return ::testing::AssertionFailure() << "row " << row << " (" << id << ") has another row's command";
    previous = id;
  }
  if (store.ValueExists("Main", AngleKey(rows)) || store.ValueExists("Main", CommandKey(rows)))
    return ::testing::AssertionFailure() << "a key is left past the " << rows << " rows";
  if (!store.ValueExists("Messages", "NumOfMessages")) return ::testing::AssertionFailure() << "a section is lost";
  return ::testing::AssertionSuccess();
}

TEST(StoreCrashSafety, KilledDeleteLeavesTheWholeTableBeforeOrAfter) {
  testing::TempDirectory directory;
  const std::filesystem::path temporary = directory.Path() / "Gesture.ini.tmp";
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> deletesBeforeKill(2, TableRows - 1);
  std::uniform_real_distribution<double> partOfTwoDeletes(0.0, 2.0);
  const auto start = std::chrono::steady_clock::now();
  int rounds = 0, killedBeforeTheNextDelete = 0, killedAfterIt = 0, leftTemporary = 0;
  // Enough rounds for the kills to fall on both sides of a delete's end, however loaded the machine.
  while (rounds < 300 && std::chrono::steady_clock::now() - start < std::chrono::seconds(8) &&
         (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2500) ||
          killedBeforeTheNextDelete == 0 || killedAfterIt == 0)) {
    ++rounds;
    testing::WriteBytes(directory.Store(), FirstTable());
    const Child deleter = StartChild([&](int deleted) { DeleteUntilKilled(directory.Path(), deleted); });
    // After some deletes, the kill falls within about the time of two more, so that it lands in
    // the middle of one about every other round.
    const int wanted = deletesBeforeKill(random);
    char byte = 0;
    ASSERT_EQ(read(deleter.reports, &byte, 1), 1) << "the deleter of round " << rounds << " stopped";
    const auto first = std::chrono::steady_clock::now();
    for (int seen = 1; seen < wanted; ++seen)
      ASSERT_EQ(read(deleter.reports, &byte, 1), 1) << "the deleter of round " << rounds << " stopped";
    const auto oneDelete = (std::chrono::steady_clock::now() - first) / (wanted - 1);
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(oneDelete * partOfTwoDeletes(random)));
    ASSERT_TRUE(KillChild(deleter)) << "the deleter ended by itself in round " << rounds;

    std::int32_t rows = -1;
    ASSERT_TRUE(WholeTable(directory.Path(), rows)) << "round " << rounds;
    if (rows == TableRows - wanted) ++killedBeforeTheNextDelete;
    if (rows < TableRows - wanted) ++killedAfterIt;
    // A temporary file that the kill left is no store, and the next write takes its place.
    if (std::filesystem::exists(temporary)) ++leftTemporary;
    GestureStore(".\\Gesture.ini", directory.Path()).WriteString("Main", "after", "kill");
    ASSERT_FALSE(std::filesystem::exists(temporary)) << "round " << rounds;
    ASSERT_TRUE(WholeTable(directory.Path(), rows)) << "round " << rounds;
  }
  EXPECT_GT(killedBeforeTheNextDelete, 0) << "of " << rounds << " rounds";
  EXPECT_GT(killedAfterIt, 0) << "of " << rounds << " rounds";
  RecordProperty("rounds", rounds);
  RecordProperty("roundsLeavingATemporaryFile", leftTemporary);
}

}  // namespace
}  // namespace ostrel::model
