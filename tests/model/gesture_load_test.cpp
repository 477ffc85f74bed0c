/*
 * Checks how the stored file fills the program's data. LoadGestures reads the count and the
 * numbered keys of [Main] into the gesture table and two parallel lists, fills the catalogue from
 * [Messages], and gathers bad step tokens into a single report; ReadSettings takes other values of
 * [Main] with their defaults. Step keys count from 1, while table rows, list rows and the "a"
 * command keys count from 0.
 */
#include "model/gesture_load.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/memory_list_rows.h"
#include "model/store_keys.h"
#include "model/stored_settings.h"
#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

using Rows = std::vector<std::string>;

class GestureLoadTest : public ::testing::Test {
 protected:
  // Writes the file, loads it through a fresh store and checks that loading left the bytes alone.
  // Reports are collected in order, so a test can count them.
  void Load(const std::string& file) {
    WriteBytes(directory.Store(), file);
    GestureStore store(".\\gesture.ini", directory.Path());
    LoadGestures(store, table, list1, list2, catalogue, [&](const std::string& text) { reports.push_back(text); });
    EXPECT_EQ(ReadBytes(directory.Store()), file) << "the load wrote to the file";
  }
  std::vector<Direction> Steps(std::size_t row) const {
    const auto& cells = table.Rows[row].Directions;
    return {cells.begin(), cells.begin() + table.Rows[row].Length};
  }

  TempDirectory directory;
  GestureTable table;
  MemoryListRows list1, list2, catalogue;
  std::vector<std::string> reports;
};

// Key 1 goes to row 0 with command key a0, whatever the case of its letter. list2 shows the script
// command's label, while the table keeps the whole text. The catalogue keeps the empty second
// message as a row.
TEST_F(GestureLoadTest, LoadsGesturesCommandsListsAndCatalogue) {
  Load("[Main]\r\n"
       "Num=3\r\n"
       "1=0 90 180 \r\n"
       "A0=C:\\Tools\\app.exe\r\n"
       "2=270\r\n"
       "a1=*Notepad,,Run(\"notepad\")\r\n"
       "3=30 60\r\n"
       "[Messages]\r\n"
       "NumOfMessages=3\r\n"
       "1=Notepad,,Run(\"notepad\")\r\n"
       "2=\r\n"
       "3=  Calc,,Run(\"calc\")  \r\n");
  EXPECT_EQ(table.GestureCount, 3);
  EXPECT_EQ(Steps(0), (std::vector<Direction>{0, 90, 180}));
  EXPECT_EQ(Steps(1), (std::vector<Direction>{270}));
  EXPECT_EQ(Steps(2), (std::vector<Direction>{30, 60}));
  EXPECT_EQ(table.Rows[0].Command, "C:\\Tools\\app.exe");
  EXPECT_EQ(table.Rows[1].Command, "*Notepad,,Run(\"notepad\")");
  EXPECT_EQ(table.Rows[2].Command, "");
  EXPECT_EQ(list1.Items(), (Rows{"0", "1", "2"}));
  EXPECT_EQ(list2.Items(), (Rows{"C:\\Tools\\app.exe", "*Notepad", ""}));
  EXPECT_EQ(catalogue.Items(), (Rows{"Notepad,,Run(\"notepad\")", "", "Calc,,Run(\"calc\")"}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(GestureLoadTest, NoFileLoadsNothing) {
  GestureStore store(".\\gesture.ini", directory.Path());
  LoadGestures(store, table, list1, list2, catalogue, nullptr);
  EXPECT_EQ(table.GestureCount, 0);
  EXPECT_EQ(list1.Count() + list2.Count() + catalogue.Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(directory.Store()));
}

TEST_F(GestureLoadTest, RowWithoutAngleKeyLoadsWithoutStepsAndKeepsItsListRows) {
  // Row 1 was committed without steps; row 2 was committed afterwards and bound to a command.
  Load("[Main]\r\nNum=4\r\n1=90\r\na0=first\r\n3=180\r\na2=third\r\n2=\r\na1=second\r\n4=  \r\n");
  // Keys 2 and 4 hold no steps, yet their rows stay: list position and table row must agree, or
  // "third" would be shown against the wrong gesture.
  EXPECT_EQ(table.GestureCount, 4);
  EXPECT_EQ(Steps(1), std::vector<Direction>{});
  EXPECT_EQ(Steps(2), (std::vector<Direction>{180}));
  EXPECT_EQ(Steps(3), std::vector<Direction>{});
  EXPECT_EQ(list1.Items(), (Rows{"0", "1", "2", "3"}));
  EXPECT_EQ(list2.Items(), (Rows{"first", "second", "third", ""}));
}

TEST_F(GestureLoadTest, CountAboveTheTableLoadsTheFirstHundredAndOneRows) {
  std::string file = "[Main]\r\nNum=500\r\n";
  // Key 101 holds 101 % 12 * 30 = 150 and ends in row 100, the last one; keys 102 to 120 exist and
  // are left out.
  for (int key = 1; key <= 120; ++key) file += std::to_string(key) + "=" + std::to_string(key % 12 * 30) + "\r\n";
  Load(file);
  EXPECT_EQ(table.GestureCount, MaxGestures);
  EXPECT_EQ(list1.Count(), MaxGestures);
  EXPECT_EQ(list2.Count(), MaxGestures);
  EXPECT_EQ(list1.Item(100), "100");
  EXPECT_EQ(Steps(100), (std::vector<Direction>{101 % 12 * 30}));
}

TEST_F(GestureLoadTest, NegativeCountLoadsNone) {
  Load("[Main]\r\nNum=-3\r\n1=90\r\n");
  EXPECT_EQ(table.GestureCount, 0);
  EXPECT_EQ(list1.Count(), 0);
}

TEST_F(GestureLoadTest, BadTokensAreReportedOnceAndTheLoadGoesOn) {
  // 'x' is quoted in the report and 'abc' only counted, hence "1 more". Row 1 ends up without
  // steps and row 2 still gets its command.
  Load("[Main]\r\nNum=3\r\n1=90  x 180\r\n2=abc\r\n3=0\r\na2=last\r\n");
  EXPECT_EQ(reports, (Rows{"'x' is not a valid integer value\r\n"
                           "1 more steps in Gesture.ini are no whole numbers either; all of them were skipped."}));
  EXPECT_EQ(Steps(0), (std::vector<Direction>{90, 180}));
  EXPECT_EQ(Steps(1), std::vector<Direction>{});
  EXPECT_EQ(Steps(2), (std::vector<Direction>{0}));
  EXPECT_EQ(list2.Items(), (Rows{"", "", "last"}));
}

TEST_F(GestureLoadTest, AFileFullOfBadTokensGivesOneReportThatCountsThem) {
  // 101 rows of about a thousand bad tokens each (a read keeps 2047 characters of a line).
  std::string file = "[Main]\r\nNum=101\r\n";
  // Blank-separated 'y's fill 2047 characters with 1024 tokens, so 100 rows give 102,400. Row 5
  // spends 5 characters on "30 q " and has room for 1021 'y's, which makes 1022 bad tokens with
  // the 'q'. That is 103,422, less the one quoted: 103,421.
  std::string line;
  for (int token = 0; token < 10'000; ++token) line += "y ";
  for (std::int32_t row = 0; row < MaxGestures; ++row) file += AngleKey(row) + "=" + (row == 5 ? "30 q " : "") + line + "\r\n";
  Load(file);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "'y' is not a valid integer value\r\n"
                        "103421 more steps in Gesture.ini are no whole numbers either; all of them were skipped.");
  EXPECT_EQ(Steps(5), std::vector<Direction>{30});
  EXPECT_EQ(list1.Count(), 101);
}

TEST_F(GestureLoadTest, OneBadTokenIsReportedAlone) {
  Load("[Main]\r\nNum=1\r\n1=0 -x 90\r\n");
  EXPECT_EQ(reports, (Rows{"'-x' is not a valid integer value"}));
}

// Key 2 is missing and leaves no row, unlike a key with an empty value. 5 is past the count, and
// 01 is another key than 1.
TEST_F(GestureLoadTest, CatalogueSkipsMissingKeysAndStopsAtItsCount) {
  Load("[Messages]\r\nNumOfMessages=4\r\n4=four\r\n1=one\r\n3=\"three\"\r\n5=five\r\n01=not a key of 1\r\n");
  EXPECT_EQ(catalogue.Items(), (Rows{"one", "three", "four"}));
}

// Trying each number up to the count would take over two billion lookups; the load has to go by
// the keys in the file.
TEST_F(GestureLoadTest, HugeCatalogueCountLoadsOnlyWhatExists) {
  Load("[Messages]\r\nNumOfMessages=2147483647\r\n2=two\r\n2147483647=last\r\n");
  EXPECT_EQ(catalogue.Items(), (Rows{"two", "last"}));
}

TEST_F(GestureLoadTest, CommandKeyWrittenWithCapitalAIsReadWithSmallA) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=4\r\n4=90\r\n");
  // The temporary store is freed at the end of the statement, which puts the key in the file
  // before the next store reads it.
  GestureStore(".\\Gesture.ini", directory.Path()).WriteString("Main", "A3", "C:\\bound.exe");
  GestureStore store(".\\gesture.ini", directory.Path());
  LoadGestures(store, table, list1, list2, catalogue, nullptr);
  EXPECT_EQ(table.Rows[3].Command, "C:\\bound.exe");
  EXPECT_EQ(list2.Item(3), "C:\\bound.exe");
}

TEST_F(GestureLoadTest, CommandsLoseBlanksAndQuotesAtTheirEnds) {
  Load("[Main]\r\nNum=2\r\n1=0\r\na0=  C:\\a b.exe \t\r\n2=0\r\na1=\"C:\\quoted.exe\"\r\n");
  EXPECT_EQ(table.Rows[0].Command, "C:\\a b.exe");
  EXPECT_EQ(table.Rows[1].Command, "C:\\quoted.exe");
}

struct SettingsCase {
  std::string file;
  StoredSettings expected;
};

// A missing key gives the default, while a text setting that is present but empty stays empty, as
// "Scale=" does. Numbers that cannot be read fall back to 0, as with MB=none. Scale is kept as
// text, so "$A" is not converted.
TEST(StoredSettings, ReadsEachSettingWithItsDefault) {
  const std::vector<SettingsCase> cases = {
      {"", {}},
      {"[Main]\r\nLanguage=english\r\nMB=0x2\r\nUM=1\r\nx2=-5\r\ny2=40\r\nScale=10\r\nAR=Yes\r\n",
       {"english", 2, true, -5, 40, "10", "Yes"}},
      {"[Main]\r\nLanguage=\r\nMB=none\r\nUM=0\r\nScale=abc\r\nAR=yes\r\n", {"", 0, false, 0, 0, "abc", "yes"}},
      {"[Main]\r\nLanguage=Russian\r\nMB=4\r\nUM=2\r\nx2=0x10\r\nScale= 30 \r\n", {"Russian", 4, true, 16, 0, "30", "no"}},
      {"[Main]\r\nScale=\r\n", {"English", 0, false, 0, 0, "", "no"}},
      {"[Main]\r\nScale=$A\r\n", {"English", 0, false, 0, 0, "$A", "no"}},
      {"[Main]\r\nScale=-3\r\n", {"English", 0, false, 0, 0, "-3", "no"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempDirectory directory;
    // The first case leaves the file out altogether, so its row of plain defaults stands for a
    // missing file.
    if (!c.file.empty()) testing::WriteBytes(directory.Store(), c.file);
    GestureStore store(".\\gesture.ini", directory.Path());
    const StoredSettings settings = ReadSettings(store);
    EXPECT_EQ(settings.language, c.expected.language);
    EXPECT_EQ(settings.triggerButton, c.expected.triggerButton);
    EXPECT_EQ(settings.useMouse, c.expected.useMouse);
    EXPECT_EQ(settings.startPointX, c.expected.startPointX);
    EXPECT_EQ(settings.startPointY, c.expected.startPointY);
    EXPECT_EQ(settings.scale, c.expected.scale);
    EXPECT_EQ(settings.aimedRecording, c.expected.aimedRecording);
  }
}

}  // namespace
}  // namespace ostrel::model
