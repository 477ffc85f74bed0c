/*
 * Checks that beginning, committing and deleting gestures keep the table in memory, the two lists
 * and the keys of the store file in step. Most tests start from MakeGestures, which fills all of
 * these alike, then take a row from BeginGesture or from a selection in the first list, change it,
 * and end with CommitGesture or DeleteGesture. Key values are read back through a newly opened
 * store, so they show what reached the file. The StepMatches tests at the end need only a table
 * and compare pointer movements with the stored directions.
 */
#include "model/gesture_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/gesture_store.h"
#include "model/memory_list_rows.h"
#include "model/step_matches.h"
#include "model/store_keys.h"
#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

class GestureTableTest : public ::testing::Test {
 protected:
  // Each call opens a separate object on the same file, so a read through it does not depend on
  // what another store object still holds.
  GestureStore Store() { return GestureStore(".\\Gesture.ini", directory.Path()); }

  // Gestures 0..count-1, each with one step 30*row and the command "cmd<row>", in memory, in both
  // lists and in the store.
  void MakeGestures(std::int32_t count) {
    std::string file = "[Main]\r\nNum=" + std::to_string(count) + "\r\n";
    for (std::int32_t row = 0; row < count; ++row) {
      const auto r = static_cast<std::size_t>(row);
      // The angles repeat every twelve rows: row 12 has 0 again, and row 100 has 3000 % 360 = 120.
      table.Rows[r].Directions[0] = (30 * row) % 360;
      table.Rows[r].Length = 1;
      table.Rows[r].Command = "cmd" + std::to_string(row);
      list1.Add(std::to_string(row));
      list2.Add(table.Rows[r].Command);
      // Angle keys count from 1 and command keys from 0, so row 1 is stored as "2=30 " and
      // "a1=cmd1". The space after the last angle is part of the stored form, but a read returns
      // the value without it.
      file += AngleKey(row) + "=" + std::to_string((30 * row) % 360) + " \r\n";
      file += CommandKey(row) + "=cmd" + std::to_string(row) + "\r\n";
    }
    table.GestureCount = count;
    WriteBytes(directory.Store(), file);
  }

  // The fallback tells a key that is absent from one that is there but empty, which reads as "".
  std::string Value(std::string_view key) { return Store().ReadString(MainSection, key, "<missing>"); }

  TempDirectory directory;
  GestureTable table;
  MemoryListRows list1, list2;
};

TEST_F(GestureTableTest, BeginNewGestureAddsAndSelectsItsRows) {
  MakeGestures(2);
  const auto row = BeginGesture(table, false, list1, list2);
  ASSERT_EQ(row, 2);
  EXPECT_EQ(list1.Items(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(list2.Items(), (std::vector<std::string>{"cmd0", "cmd1", ""}));
  EXPECT_EQ(list1.ItemIndex(), 2);
  // While a gesture is being recorded the lists are one row ahead of the count; CommitGesture
  // raises the count.
  EXPECT_EQ(table.GestureCount, 2);
}

TEST_F(GestureTableTest, BeginContinuedGestureTakesTheSelectedRow) {
  MakeGestures(3);
  list1.SetItemIndex(1);
  EXPECT_EQ(BeginGesture(table, true, list1, list2), 1);
  EXPECT_EQ(list1.Count(), 3);
  // The row keeps its steps, so that further ones are added after them.
  EXPECT_EQ(table.Rows[1].Length, 1);
  list1.SetItemIndex(-1);
  EXPECT_EQ(BeginGesture(table, true, list1, list2), std::nullopt);
}

TEST_F(GestureTableTest, NoNewGestureBeyondTheHundredAndFirst) {
  MakeGestures(MaxGestures);
  EXPECT_EQ(BeginGesture(table, false, list1, list2), std::nullopt);
  // The refusal has to come before either list grows, or the lists would show a row that has no
  // place in the table.
  EXPECT_EQ(list1.Count(), MaxGestures);
  EXPECT_EQ(list2.Count(), MaxGestures);
}

TEST_F(GestureTableTest, AppendStopsAtHundredAndOneSteps) {
  for (int i = 0; i < MaxSteps; ++i) AppendStep(table, 4, 30 * (i % 12));
  ASSERT_EQ(table.Rows[4].Length, MaxSteps);
  const DirectionCells before = table.Rows[4].Directions;
  // The next row is compared as well, so that a step written beyond the last cell and into the
  // neighbour would show.
  const DirectionCells nextRow = table.Rows[5].Directions;
  AppendStep(table, 4, 90);
  EXPECT_EQ(table.Rows[4].Length, MaxSteps);
  EXPECT_EQ(table.Rows[4].Directions, before);
  EXPECT_EQ(table.Rows[5].Directions, nextRow);
}

TEST_F(GestureTableTest, RemoveLastStepKeepsTheDirectionInItsCell) {
  AppendStep(table, 0, 90);
  AppendStep(table, 0, 0);
  AppendStep(table, 0, 270);
  RemoveLastStep(table, 0);
  EXPECT_EQ(table.Rows[0].Length, 2);
  // Only the length shrinks; the cell past the end still holds the removed 270.
  EXPECT_EQ(table.Rows[0].Directions[2], 270);
  RemoveLastStep(table, 0);
  RemoveLastStep(table, 0);
  // One removal more than there were steps: the length goes 3, 2, 1, 0 and then stays at 0.
  RemoveLastStep(table, 0);
  EXPECT_EQ(table.Rows[0].Length, 0);
}

TEST_F(GestureTableTest, CommitNewGestureWritesItsAngleTextThenTheCount) {
  MakeGestures(4);
  const auto row = BeginGesture(table, false, list1, list2);
  // ASSERT rather than EXPECT, because the lines below dereference the optional.
  ASSERT_EQ(row, 4);
  AppendStep(table, *row, 90);
  AppendStep(table, *row, 180);
  auto store = Store();
  CommitGesture(table, *row, true, list1, store);
  store.Close();
  EXPECT_EQ(table.GestureCount, 5);
  // The raw bytes are searched because a read would hide the trailing space. They also pin the
  // angle key directly before its command key, and that a new gesture gets an empty command.
  EXPECT_NE(ReadBytes(directory.Store()).find("\r\n5=90 180 \r\na4=\r\n"), std::string::npos);
  EXPECT_EQ(Value("Num"), "5");
}

TEST_F(GestureTableTest, ANewGestureNeverTakesTheCommandAStaleKeyHolds) {
  // A count edited by hand below the rows stored: the load finds no gesture, yet "a0" is there.
  WriteBytes(directory.Store(), "[Main]\r\nNum=none\r\n1=0 \r\na0=C:\\old.exe\r\n");
  // Nothing is loaded here: the fresh table, with its count of 0, stands for the outcome of such a
  // load.
  const auto row = BeginGesture(table, false, list1, list2);
  ASSERT_EQ(row, 0);
  AppendStep(table, *row, 90);
  Store().Close();
  {
    auto store = Store();
    CommitGesture(table, *row, true, list1, store);
  }
  EXPECT_EQ(Value("1"), "90");
  EXPECT_EQ(Value("a0"), "");
  EXPECT_EQ(Value("Num"), "1");
}

TEST_F(GestureTableTest, CommitContinuedGestureRewritesItsKey) {
  MakeGestures(5);
  list1.SetItemIndex(1);
  const auto row = BeginGesture(table, true, list1, list2);
  AppendStep(table, *row, 270);
  auto store = Store();
  CommitGesture(table, *row, false, list1, store);
  store.Close();
  EXPECT_EQ(table.GestureCount, 5);
  // The whole key is written again from the row: the 30 from MakeGestures, then the new 270.
  EXPECT_EQ(Value("2"), "30 270");
  EXPECT_EQ(Value("a1"), "cmd1") << "a continued gesture keeps its command";
  EXPECT_EQ(Value("Num"), "5");
}

TEST_F(GestureTableTest, CommitWithoutStepsCountsTheGestureAndWritesNothing) {
  MakeGestures(2);
  const std::string before = ReadBytes(directory.Store());
  const auto row = BeginGesture(table, false, list1, list2);
  auto store = Store();
  CommitGesture(table, *row, true, list1, store);
  // Memory and file differ from here on: the table counts three gestures to match its lists, while
  // Num in the file is still 2.
  EXPECT_EQ(table.GestureCount, 3);
  EXPECT_EQ(list1.Count(), 3);
  EXPECT_EQ(list2.Count(), 3);
  EXPECT_EQ(ReadBytes(directory.Store()), before);
}

TEST_F(GestureTableTest, DeleteWithoutSelectionTouchesNothing) {
  MakeGestures(2);
  const std::string before = ReadBytes(directory.Store());
  auto store = Store();
  DeleteGesture(table, list1, list2, store);
  EXPECT_EQ(table.GestureCount, 2);
  EXPECT_EQ(list1.Count(), 2);
  EXPECT_EQ(ReadBytes(directory.Store()), before);
}

TEST_F(GestureTableTest, DeleteTheOnlyGesture) {
  MakeGestures(1);
  list1.SetItemIndex(0);
  auto store = Store();
  DeleteGesture(table, list1, list2, store);
  EXPECT_EQ(Value("1"), "<missing>");
  EXPECT_EQ(Value("a0"), "<missing>");
  EXPECT_EQ(Value("Num"), "0");
  EXPECT_EQ(table.GestureCount, 0);
  EXPECT_EQ(list1.Count(), 0);
  EXPECT_EQ(list2.Count(), 0);
}

TEST_F(GestureTableTest, DeleteShiftsLaterGesturesDownWithTheStoresOwnValues) {
  MakeGestures(3);
  // The store's values are moved, not rebuilt from memory: key "3" differs from row 2 in memory,
  // and row 2 has no command key at all.
  auto setup = Store();
  // Row 2 has the single step 60 in memory, so a key "2" rebuilt from memory would read "60"
  // instead of this text.
  setup.WriteString(MainSection, "3", "0 90 180");
  setup.DeleteKey(MainSection, "a2");
  setup.Close();
  // These cells mark the row past the end, to show below what the vacated row is filled with.
  table.Rows[3].Directions.fill(77);  // the first row past the end
  const DirectionCells movedCells = table.Rows[2].Directions;
  list1.SetItemIndex(1);
  list2.SetItemIndex(1);

  auto store = Store();
  DeleteGesture(table, list1, list2, store);

  EXPECT_EQ(Value("1"), "0");
  EXPECT_EQ(Value("2"), "0 90 180");
  // A missing command key moves down as an empty one: "a1" must not keep "cmd1", the command of
  // the deleted row.
  EXPECT_EQ(Value("a1"), "");
  EXPECT_TRUE(Store().ValueExists(MainSection, "a1"));
  EXPECT_EQ(Value("3"), "<missing>");
  EXPECT_EQ(Value("a2"), "<missing>");
  EXPECT_EQ(Value("Num"), "2");

  EXPECT_EQ(table.GestureCount, 2);
  EXPECT_EQ(table.Rows[1].Directions, movedCells);
  EXPECT_EQ(table.Rows[1].Length, 1);
  // The row in memory moves with its own command, even though the store had none for it.
  EXPECT_EQ(table.Rows[1].Command, "cmd2");
  EXPECT_EQ(table.Rows[2].Length, 0);
  EXPECT_EQ(table.Rows[2].Command, "");
  // The vacated row loses its length and command, but its direction cells are taken from the row
  // after it, here the 77s of row 3.
  EXPECT_EQ(table.Rows[2].Directions[0], 77);
  EXPECT_EQ(table.Rows[2].Directions[100], 77);

  // The first list is numbered afresh; without that it would read "0", "2".
  EXPECT_EQ(list1.Items(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(list2.Items(), (std::vector<std::string>{"cmd0", "cmd2"}));
  EXPECT_EQ(list1.ItemIndex(), -1);
}

TEST_F(GestureTableTest, DeleteMovesEveryRowsProgramWithTheRow) {
  MakeGestures(4);
  auto setup = Store();
  setup.WriteString(MainSection, "p0", "calc.exe");
  setup.WriteString(MainSection, "p2", "notepad.exe");
  setup.Close();
  table.Rows[0].Program = "calc.exe";
  table.Rows[2].Program = "notepad.exe";
  list1.SetItemIndex(0);

  auto store = Store();
  DeleteGesture(table, list1, list2, store);

  // Row 1 had no program and keeps none: its key is gone, not left empty.
  EXPECT_EQ(Value("p0"), "<missing>");
  // Row 2 became row 1, and its program key went from "p2" to "p1" with it.
  EXPECT_EQ(Value("p1"), "notepad.exe");
  EXPECT_EQ(Value("p2"), "<missing>");
  EXPECT_EQ(Value("p3"), "<missing>");
  EXPECT_EQ(table.Rows[0].Program, "");
  EXPECT_EQ(table.Rows[1].Program, "notepad.exe");
  EXPECT_EQ(table.Rows[1].Command, "cmd2");
  EXPECT_EQ(table.Rows[2].Program, "");
  EXPECT_EQ(table.Rows[3].Program, "");
}

TEST_F(GestureTableTest, ANewGestureWritesTheProgramBoundDuringItsRecordingAndNoStaleOne) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=1\r\n1=0 \r\na0=x\r\np1=stale.exe\r\n");
  table.GestureCount = 1;
  table.Rows[0].Length = 1;
  list1.Add("0");
  list2.Add("x");
  // Only memory and lists are undone between the rounds, not the file. The second round therefore
  // meets the "p1" that the first one wrote, and must remove it since no program is bound.
  for (const char* program : {"notepad.exe", ""}) {
    SCOPED_TRACE(program);
    const auto row = BeginGesture(table, false, list1, list2);
    ASSERT_EQ(row, 1);
    AppendStep(table, *row, 90);
    // The program is set between begin and commit, so the commit has to take it from the row.
    table.Rows[1].Program = program;
    auto store = Store();
    CommitGesture(table, *row, true, list1, store);
    EXPECT_EQ(Value("p1"), *program ? program : "<missing>");
    // Undone by hand for the next round: the same new row again.
    table.GestureCount = 1;
    table.Rows[1] = {};
    list1.Delete(1);
    list2.Delete(1);
  }
}

TEST_F(GestureTableTest, DeleteTheLastRowShiftsNothing) {
  MakeGestures(3);
  list1.SetItemIndex(2);
  auto store = Store();
  DeleteGesture(table, list1, list2, store);
  // Row 2 is the last of three, so the keys of rows 0 and 1 stay as they are and only "3" and "a2"
  // go.
  EXPECT_EQ(Value("1"), "0");
  EXPECT_EQ(Value("2"), "30");
  EXPECT_EQ(Value("a1"), "cmd1");
  EXPECT_EQ(Value("3"), "<missing>");
  EXPECT_EQ(Value("a2"), "<missing>");
  EXPECT_EQ(Value("Num"), "2");
  EXPECT_EQ(list1.Items(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(GestureTableTest, DeleteAtHundredAndOneGesturesVacatesTheLastRowWithZeros) {
  MakeGestures(MaxGestures);
  table.Rows[100].Directions.fill(55);
  list1.SetItemIndex(0);
  auto store = Store();
  DeleteGesture(table, list1, list2, store);
  EXPECT_EQ(table.GestureCount, 100);
  EXPECT_EQ(table.Rows[99].Directions[0], 55);  // row 100 moved down
  // Row 100 is the last of the table and has no row after it to copy from, so its cells become
  // zeros.
  EXPECT_EQ(table.Rows[100].Directions, DirectionCells{});
  EXPECT_EQ(table.Rows[100].Length, 0);
  EXPECT_EQ(Value("Num"), "100");
  // Key "100" belongs to row 99, which now holds the 120 of the former row 100; its own value was
  // 90.
  EXPECT_EQ(Value("100"), std::to_string((30 * 100) % 360));
  EXPECT_EQ(Value("101"), "<missing>");
  EXPECT_EQ(Value("a100"), "<missing>");
  EXPECT_EQ(list1.Item(99), "99");
}

TEST_F(GestureTableTest, CancelledNewRecordingLeavesTableListsAndCountAsBefore) {
  MakeGestures(2);
  const auto row = BeginGesture(table, false, list1, list2);
  // The recorder's cancel: select the target row, count the rows of List1, delete.
  list1.SetItemIndex(*row);
  list2.SetItemIndex(*row);
  // The unfinished row has to be counted first, giving 3, so that the delete brings the count back
  // to 2. The store has no keys for that row, and the delete must cope with this.
  table.GestureCount = list1.Count();
  auto store = Store();
  DeleteGesture(table, list1, list2, store);
  EXPECT_EQ(table.GestureCount, 2);
  EXPECT_EQ(list1.Items(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(list2.Items(), (std::vector<std::string>{"cmd0", "cmd1"}));
  EXPECT_EQ(Value("Num"), "2");
  EXPECT_EQ(Value("2"), "30");
}

TEST_F(GestureTableTest, RefusedReplaceLeavesFileTableAndListsAsBefore) {
  MakeGestures(3);
  const std::string before = ReadBytes(directory.Store());
  const GestureTable tableBefore = table;
  // A directory under the temporary file's name keeps the store from writing its new contents
  // there.
  std::filesystem::create_directory(directory.Path() / "Gesture.ini.tmp");  // every replace fails
  list1.SetItemIndex(0);
  // The name in lower case still finds Gesture.ini, and the error text repeats it as given here.
  auto store = GestureStore(".\\gesture.ini", directory.Path());
  try {
    DeleteGesture(table, list1, list2, store);
    FAIL() << "the refused replace was not raised";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\gesture.ini");
  }
  EXPECT_EQ(ReadBytes(directory.Store()), before);
  // Holds only if the store is written before the table and lists change, since the exception ends
  // the delete at that point.
  EXPECT_TRUE(table.Rows == tableBefore.Rows);
  EXPECT_EQ(table.GestureCount, 3);
  EXPECT_EQ(list1.Items(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(list2.Items(), (std::vector<std::string>{"cmd0", "cmd1", "cmd2"}));
  EXPECT_EQ(list1.ItemIndex(), 0) << "the gesture is still selected, so the delete can be tried again";
  EXPECT_EQ(store.ReadString(MainSection, "a0", ""), "cmd0") << "the store object dropped the changes";
}

TEST(StepMatches, ReadsTheStoredStepAndTheSlotAfterTheLast) {
  GestureTable table;
  table.Rows[2].Directions = {};
  AppendStep(table, 2, 90);
  const Point anchor{100, 100};
  // Screen coordinates grow downwards, so going from y 100 to y 70 is up, the stored 90.
  EXPECT_TRUE(StepMatches(table, 2, 0, anchor, Point{100, 70}));    // up
  EXPECT_FALSE(StepMatches(table, 2, 0, anchor, Point{130, 100}));  // right
  EXPECT_TRUE(StepMatches(table, 2, 1, anchor, Point{130, 100}));   // never written: 0
  // Written straight into the cell, with the length still 1: the slot after the last step is
  // compared by its cell alone.
  table.Rows[2].Directions[1] = 180;                              // an aimed slot
  EXPECT_TRUE(StepMatches(table, 2, 1, anchor, Point{70, 100}));
  EXPECT_FALSE(StepMatches(table, 2, 1, anchor, Point{130, 100}));
}

TEST(StepMatches, NoSlotAfterAGestureOfHundredAndOneSteps) {
  GestureTable table;
  for (int i = 0; i < MaxSteps; ++i) AppendStep(table, 0, 0);
  // A 0 in the next row would match the movement to the right below, if slot 101 were read on into
  // that row.
  table.Rows[1].Directions[0] = 0;
  const Point anchor{0, 0};
  EXPECT_TRUE(StepMatches(table, 0, 100, anchor, Point{30, 0}));
  // Slot 100 is the last cell, so the slot after a full gesture matches nothing.
  EXPECT_FALSE(StepMatches(table, 0, 101, anchor, Point{30, 0}));
}

}  // namespace
}  // namespace ostrel::model
