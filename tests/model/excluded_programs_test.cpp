// The [Exclude] section and the Hold key as the store reads and writes them.
#include "model/excluded_programs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

class ExcludedProgramsTest : public ::testing::Test {
 protected:
  // Each call makes a new store on the same file; the name ".\Gesture.ini" stands for the file
  // inside the temporary folder.
  GestureStore Store() { return GestureStore(".\\Gesture.ini", directory.Path()); }
  TempDirectory directory;
};

TEST_F(ExcludedProgramsTest, AFileWithoutTheSectionListsNoProgramAndHasNoHold) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=0\r\n");
  auto store = Store();
  EXPECT_TRUE(ReadExcludedPrograms(store).empty());
  EXPECT_EQ(ReadHold(store), 0);
}

// The count of 4 admits keys 1 to 4: 1 and 3 hold names, 2 is empty, 4 is absent and 5 lies
// beyond. Key 3 stands first in the file, yet the list follows the numbers.
TEST_F(ExcludedProgramsTest, TheListIsTheKeysUpToTheCountThatHoldANameInKeyOrder) {
  WriteBytes(directory.Store(),
             "[Exclude]\r\nNumOfPrograms=4\r\n3=mstsc.exe\r\n1=EXCEL.EXE\r\n2=\r\n5=beyond.exe\r\n");
  auto store = Store();
  EXPECT_EQ(ReadExcludedPrograms(store), (std::vector<std::string>{"EXCEL.EXE", "mstsc.exe"}));
}

TEST_F(ExcludedProgramsTest, AWriteLeavesTheSectionAsTheListIs) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=0\r\n[Exclude]\r\nNumOfPrograms=1\r\n1=a.exe\r\n7=stray.exe\r\n");
  {
    // The store must be freed before the bytes are read, for its changes reach the file only then.
    // Key 7 lies past the old count of 1 and still goes.
    auto store = Store();
    WriteExcludedPrograms(store, {"b.exe", "c.exe"});
  }
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\nNum=0\r\n[Exclude]\r\nNumOfPrograms=2\r\n1=b.exe\r\n2=c.exe\r\n");
  auto store = Store();
  EXPECT_EQ(ReadExcludedPrograms(store), (std::vector<std::string>{"b.exe", "c.exe"}));
}

// -300 is a whole number, yet a negative hold counts as off.
TEST_F(ExcludedProgramsTest, HoldReadsAWholeNumberAndAnythingElseIsOff) {
  const std::pair<const char*, std::int32_t> cases[] = {{"500", 500}, {"0", 0}, {"-300", 0}, {"soon", 0}, {"", 0}};
  for (const auto& [text, hold] : cases) {
    WriteBytes(directory.Store(), std::string("[Main]\r\nHold=") + text + "\r\n");
    auto store = Store();
    EXPECT_EQ(ReadHold(store), hold) << text;
  }
}

}  // namespace
}  // namespace ostrel::model
