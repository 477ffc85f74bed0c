#pragma once
// Which presses of the trigger the hook library leaves to a program the user listed.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::kelvo {

// Whether a process whose image file is named `imageName` ("EXCEL.EXE") runs a listed program,
// compared without regard to the case of A to Z; a process whose name cannot be read does not.
bool LeftAlone(const std::optional<std::string>& imageName, const std::vector<std::string>& lowerNames);

// The decision for each process the trigger was pressed over, taken once per process: the hook
// thread looks a press up here before it asks the system anything. A process is known by its id
// and a token the caller keeps for it (a handle that tells whether the process still runs, since
// ids are used again); Forget hands every token back.
class ProcessDecisions {
 public:
  static constexpr std::size_t Capacity = 32;
  using Token = std::uintptr_t;

  // The decision for `processId`, when it is known and `stillRuns(token)`; a process that has
  // ended is dropped and its token handed to `release`.
  template <typename StillRuns, typename Release>
  std::optional<bool> Find(std::uint32_t processId, StillRuns&& stillRuns, Release&& release) {
    for (std::size_t i = 0; i < count_; ++i) {
      Entry& entry = entries_[i];
      if (entry.processId != processId) continue;
      if (stillRuns(entry.token)) return entry.leftAlone;
      release(entry.token);
      entries_[i] = entries_[--count_];
      return std::nullopt;
    }
    return std::nullopt;
  }
  // Keeps a decision; when full, the oldest one gives way (its token to `release`).
  template <typename Release>
  void Remember(std::uint32_t processId, Token token, bool leftAlone, Release&& release) {
    if (count_ == Capacity) {
      release(entries_[0].token);
      for (std::size_t i = 1; i < count_; ++i) entries_[i - 1] = entries_[i];
      --count_;
    }
    entries_[count_++] = {processId, token, leftAlone};
  }
  template <typename Release>
  void Forget(Release&& release) {
    for (std::size_t i = 0; i < count_; ++i) release(entries_[i].token);
    count_ = 0;
  }
  std::size_t Count() const { return count_; }

 private:
  struct Entry {
    std::uint32_t processId = 0;
    Token token = 0;
    bool leftAlone = false;
  };
  Entry entries_[Capacity]{};
  std::size_t count_ = 0;
};

}  // namespace ostrel::kelvo
