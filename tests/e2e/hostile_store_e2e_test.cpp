// Gesture.ini files that a user or another program made, with the real program under Wine: a file
// marked read-only is refused with the refused write's box and keeps its mark; a file with a UTF-8
// byte-order mark and thousands of bad steps loads its first section and shows one box; and a
// program folder whose name the ANSI code page cannot spell still loads the hook library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/marker_command.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

class HostileStoreTest : public WineTest {
 protected:
  // The message boxes the program shows now, each as its texts joined.
  std::vector<std::string> MessageBoxes() {
    std::vector<std::string> boxes;
    for (const TopLevelRecord& window : probe().Windows()) {
      if (window.className != "#32770" || !window.visible) continue;
      std::string texts;
      for (const ChildRecord& child : window.children)
        if (child.className == "Static" && !child.text.empty()) texts += child.text;
      boxes.push_back(texts);
    }
    return boxes;
  }
  std::optional<ControlRecord> Control(std::string_view name) { return probe().List().Find(name); }
  void ClickAt(Point at) {
    input().MouseMove(at);
    input().Click(MouseButton::Left);
  }
};

TEST_F(HostileStoreTest, AReadOnlyStoreIsRefusedWithTheWriteBoxAndKeepsItsMarkAndBytes) {
  const std::string stored = "[Main]\r\nNum=1\r\n1=0 \r\na0=C:\\tool.exe\r\n";
  ASSERT_TRUE(StartProgram(stored));
  ASSERT_TRUE(ShowFromTray());  // it starts hidden; the test types into its window
  const std::filesystem::path file = programFolder().gestureIni();
  std::filesystem::permissions(file, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("MSL").rows.empty() && Control("MSL"); }, 10s, 100ms));

  // A catalogue line typed and added: the program's own write, refused.
  const WindowSnapshot window = probe().List();
  ClickAt(ControlClientToScreen(window, *window.Find("MSL"), {40, 8}, 2));
  input().Type("Notes,,run notes");
  ASSERT_TRUE(PollUntil([&] { return Control("MSL")->text == "Notes,,run notes"; }, 5s, 100ms));
  ClickAt(ControlCentre(window, *window.Find("Button5")));

  std::vector<std::string> boxes;
  ASSERT_TRUE(PollUntil([&] { return !(boxes = MessageBoxes()).empty(); }, 10s, 100ms)) << "no box";
  EXPECT_THAT(boxes, ElementsAre("Unable to write to .\\Gesture.ini"));
  Screenshot("refused");
  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return MessageBoxes().empty(); }, 5s, 100ms));

  EXPECT_EQ(programFolder().ReadGestureIni(), stored);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write,
            std::filesystem::perms::none)
      << "the read-only mark stays";
  EXPECT_TRUE(probe().Rows("MSL").rows.empty()) << "the list shows what the file holds";
  EXPECT_TRUE(program().Running());
}

TEST_F(HostileStoreTest, AMarkedFileFullOfBadStepsLoadsItsFirstSectionWithOneBox) {
  // A UTF-8 byte-order mark before "[Main]", the first of whose rows holds 3000
  // tokens that are no whole numbers (a read keeps about a thousand of them).
  std::string stored = "\xEF\xBB\xBF[Main]\r\nNum=3\r\n1=";
  for (int token = 0; token < 3000; ++token) stored += "x ";
  stored += "\r\n2=0 \r\na1=C:\\right.exe\r\n3=90 oops 180 \r\n";
  ASSERT_TRUE(StartProgram(stored));

  std::vector<std::string> boxes;
  ASSERT_TRUE(PollUntil([&] { return !(boxes = MessageBoxes()).empty(); }, 15s, 100ms)) << "no box";
  // The box's texts arrive joined: the first bad step, then how many more.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "'x' is not a valid integer value\r\n"
                      "1024 more steps in Gesture.ini are no whole numbers either; all of them were skipped.");
  Screenshot("one-box");
  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return MessageBoxes().empty(); }, 5s, 100ms));
  std::this_thread::sleep_for(1s);
  EXPECT_TRUE(MessageBoxes().empty()) << "a second box followed";

  // Behind the mark the section was found: every row loaded.
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("", "C:\\right.exe", ""));
  EXPECT_THAT(probe().Rows("List1").rows, ElementsAre("0", "1", "2"));
  EXPECT_TRUE(program().Running());
}

TEST_F(HostileStoreTest, AFolderNameOutsideTheAnsiCodePageStillLoadsTheHookLibrary) {
  MarkerCommand mark(outputFolder() / "mark.cmd", outputFolder() / "launched.txt");
  mark.Write();
  // "Программа": no character of it is in code page 1252.
  ASSERT_TRUE(StartProgram("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=" + mark.Bound() + "\r\n",
                           "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD0\xB0"));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").rows.size() == 1u; }, 10s, 100ms));

  const Point start{40, 640};
  input().MouseMove(start);
  input().MouseDown(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return Control("Button1")->text == "Waiting..."; }, 5s, 20ms))
      << "the hook library reported no press";
  for (int dx : {20, 40, 60}) input().MouseMove({start.x + dx, start.y});
  input().MouseUp(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return mark.Launches() == 1; }, 10s, 50ms)) << "the gesture did not run";
}

}  // namespace
}  // namespace ostrel::e2e
