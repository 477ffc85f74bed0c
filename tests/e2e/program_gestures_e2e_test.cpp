// Gestures that belong to one program, with real input under Wine: the same rightward gesture is
// bound for every program and, in another row, for the system's own Notepad; drawn over Notepad
// the second fires, over another window the first. "Program..." in the command list's menu binds
// a row to the program of the window clicked next.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "e2e/harness/marker_command.h"
#include "e2e/harness/notepad.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;

class ProgramGesturesTest : public WineTest {
 protected:

  // The system's Notepad, moved to its place once its window exists.
  ::testing::AssertionResult StartNotepad() { return e2e::StartNotepad(session(), probe(), outputFolder()); }
  static Point InNotepad() { return kInNotepad; }

  std::optional<TopLevelRecord> ShownWindowOfClass(std::string_view className) {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == className && window.visible) return window;
    return std::nullopt;
  }
  void ClickAt(Point at, MouseButton button = MouseButton::Left) {
    input().MouseMove(at);
    input().Click(button);
  }
};

TEST_F(ProgramGesturesTest, OverNotepadItsOwnGestureFiresAndOverAnotherWindowTheOneForEveryProgram) {
  MarkerCommand everywhere(outputFolder() / "everywhere.cmd", outputFolder() / "everywhere.txt");
  MarkerCommand inNotepad(outputFolder() / "in-notepad.cmd", outputFolder() / "in-notepad.txt");
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", everywhere.Bound()}, {"0 ", inNotepad.Bound()}}) +
                           "p1=notepad.exe\r\n"));
  everywhere.Write();
  inNotepad.Write();
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  ASSERT_TRUE(StartNotepad());
  const ClickLog other = StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe",
                                       outputFolder(), "other");

  DrawGesture(input(), InNotepad(), {20, 0});
  ASSERT_TRUE(PollUntil([&] { return inNotepad.Launches() == 1; }, 10s, 50ms)) << "nothing fired over Notepad";
  EXPECT_TRUE(PollUntil([&] { return CaptionOf(probe(), "Button1") == "Start"; }, 10s, 50ms));

  // Over the click log's window (830, 60, 180 x 160): the gesture for every program.
  DrawGesture(input(), {850, 140}, {20, 0});
  ASSERT_TRUE(PollUntil([&] { return everywhere.Launches() == 1; }, 10s, 50ms)) << "nothing fired elsewhere";
  EXPECT_TRUE(PollUntil([&] { return CaptionOf(probe(), "Button1") == "Start"; }, 10s, 50ms));
  EXPECT_EQ(inNotepad.Launches(), 1);
  EXPECT_EQ(everywhere.Launches(), 1);
}

TEST_F(ProgramGesturesTest, ProgramFromTheMenuBindsTheRowToTheProgramOfTheWindowClicked) {
  ASSERT_TRUE(StartProgram("[Main]\r\nNum=2\r\n1=0 \r\na0=C:\\one.exe\r\n2=90 \r\na1=C:\\two.exe\r\n"));
  ASSERT_TRUE(ShowFromTray());
  ASSERT_TRUE(StartNotepad());
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").rows.size() == 2; }, 10s, 100ms));

  // A right click on row 1 selects it and opens the menu; "Program..." is the sixth of its seven
  // items.
  const WindowSnapshot window = probe().List();
  ClickAt(ControlClientToScreen(window, *window.Find("List2"), {60, 13 + 6}, 2), MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = ShownWindowOfClass("#32768")).has_value(); }, 5s, 100ms));
  ASSERT_EQ(probe().Rows("List2").selection, 1);
  const int itemHeight = (menu->bounds.height - 6) / 7;
  ClickAt({menu->bounds.left + menu->bounds.width / 2, menu->bounds.top + 3 + 5 * itemHeight + itemHeight / 2});

  // The next click on Notepad's window names the program. The pointing shows nothing of its own,
  // so the click is repeated until the file holds the program: a click made before the pointing
  // began only brings Notepad to the front.
  const auto holdsNotepad = [&] {
    return programFolder().ReadGestureIni().value_or("").find("p1=notepad.exe\r\n") != std::string::npos;
  };
  EXPECT_TRUE(PollUntil(
      [&] {
        ClickAt(InNotepad());
        return PollUntil(holdsNotepad, 1s, 100ms);
      },
      20s, 0ms))
      << programFolder().ReadGestureIni().value_or("");
  EXPECT_TRUE(PollUntil(
      [&] { return probe().Rows("List2").rows == std::vector<std::string>{"C:\\one.exe", "C:\\two.exe  [notepad.exe]"}; },
      5s, 100ms))
      << ::testing::PrintToString(probe().Rows("List2").rows);
  Screenshot("bound");
}

}  // namespace
}  // namespace ostrel::e2e
