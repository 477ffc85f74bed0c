// Which presses the hook library leaves to a program the user listed: the list as the program
// writes it into its block, the name test, and the decision kept once per process.
#include "kelvo/exclusion.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kelvo/exclude_block.h"

namespace ostrel::kelvo {
namespace {

TEST(ExcludeBlock, TheProgramsListReadsBackInLowerCaseWithEveryWrite) {
  std::array<std::uint8_t, ExcludeBlockSize> block{};
  EXPECT_EQ(ReadExcludedNames(block.data())->lowerNames, std::vector<std::string>{});

  WriteExcludedNames(block.data(), {"EXCEL.EXE", "mstsc.exe", "", "bad\nname.exe"});
  const auto first = ReadExcludedNames(block.data());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->lowerNames, (std::vector<std::string>{"excel.exe", "mstsc.exe"}));

  WriteExcludedNames(block.data(), {});
  const auto second = ReadExcludedNames(block.data());
  ASSERT_TRUE(second);
  EXPECT_NE(second->version, first->version);
  EXPECT_TRUE(second->lowerNames.empty());

  // A write under way (an odd version) gives no list: the reader keeps the one it has.
  block[0] |= 1;
  EXPECT_FALSE(ReadExcludedNames(block.data()));
}

TEST(ExcludeBlock, NamesThatDoNotFitAreLeftOutWhole) {
  std::array<std::uint8_t, ExcludeBlockSize> block{};
  const std::string longName(ExcludeBlockSize - ExcludeNamesOffset - 5, 'a');
  WriteExcludedNames(block.data(), {"one.exe", longName, "two.exe"});
  EXPECT_EQ(ReadExcludedNames(block.data())->lowerNames, (std::vector<std::string>{"one.exe", "two.exe"}));
}

struct NameCase {
  const char* name;
  std::optional<std::string> imageName;
  bool leftAlone;
};

TEST(LeftAlone, ComparesTheImageNameWithTheListWithoutRegardToCase) {
  const std::vector<std::string> list{"excel.exe", "mstsc.exe"};
  const NameCase cases[] = {
      {"Listed", "excel.exe", true},
      {"ListedInOtherCase", "EXCEL.EXE", true},
      {"NotListed", "notepad.exe", false},
      {"ANameThatOnlyBeginsLikeOne", "excel.exe.bak", false},
      {"ANameThatCannotBeRead", std::nullopt, false},
      {"AnEmptyName", "", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(LeftAlone(c.imageName, list), c.leftAlone) << c.name;
  EXPECT_FALSE(LeftAlone("excel.exe", {}));
}

// A token stands for a process handle: the set holds those of processes that still run.
struct FakeProcesses {
  std::set<ProcessDecisions::Token> running;
  std::vector<ProcessDecisions::Token> released;
  auto StillRuns() {
    return [this](ProcessDecisions::Token token) { return running.count(token) > 0; };
  }
  auto Release() {
    return [this](ProcessDecisions::Token token) { released.push_back(token); };
  }
};

TEST(ProcessDecisions, ADecisionIsTakenOncePerProcessAndDroppedWhenItEnds) {
  ProcessDecisions decisions;
  FakeProcesses processes;
  processes.running = {0xA, 0xB};
  EXPECT_FALSE(decisions.Find(100, processes.StillRuns(), processes.Release()));
  decisions.Remember(100, 0xA, true, processes.Release());
  decisions.Remember(200, 0xB, false, processes.Release());
  EXPECT_EQ(decisions.Find(100, processes.StillRuns(), processes.Release()), true);
  EXPECT_EQ(decisions.Find(200, processes.StillRuns(), processes.Release()), false);

  // Process 100 ends and its id is given to another: the decision is not inherited.
  processes.running.erase(0xA);
  EXPECT_FALSE(decisions.Find(100, processes.StillRuns(), processes.Release()));
  EXPECT_EQ(processes.released, std::vector<ProcessDecisions::Token>{0xA});
  EXPECT_EQ(decisions.Count(), 1u);

  decisions.Forget(processes.Release());
  EXPECT_EQ(decisions.Count(), 0u);
  EXPECT_EQ(processes.released, (std::vector<ProcessDecisions::Token>{0xA, 0xB}));
}

TEST(ProcessDecisions, WhenFullTheOldestGivesWay) {
  ProcessDecisions decisions;
  FakeProcesses processes;
  for (std::uint32_t id = 1; id <= ProcessDecisions::Capacity + 1; ++id) {
    processes.running.insert(id);
    decisions.Remember(id, id, id % 2 == 0, processes.Release());
  }
  EXPECT_EQ(decisions.Count(), ProcessDecisions::Capacity);
  EXPECT_EQ(processes.released, std::vector<ProcessDecisions::Token>{1});
  EXPECT_FALSE(decisions.Find(1, processes.StillRuns(), processes.Release()));
  EXPECT_EQ(decisions.Find(ProcessDecisions::Capacity + 1, processes.StillRuns(), processes.Release()),
            (ProcessDecisions::Capacity + 1) % 2 == 0);
}

}  // namespace
}  // namespace ostrel::kelvo
