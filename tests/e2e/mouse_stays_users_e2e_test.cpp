// The mouse stays the user's, with real input under Wine: over a program listed in [Exclude] a
// press of the trigger and its drag reach that program's window as made while a gesture drawn
// elsewhere still fires; with "Hold" a press held still becomes an ordinary press that the window
// under it gets whole, and no command runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/click_log.h"
#include "e2e/harness/marker_command.h"
#include "e2e/harness/notepad.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

class MouseStaysUsersTest : public WineTest {
 protected:
  // The click log's window is at 830, 60, 180 x 160.
  static constexpr Point kInClickLog{850, 140};
  static constexpr Point kOnTheDesktop{100, 400};

  MarkerCommand mark_{outputFolder() / "mark.cmd", outputFolder() / "launched.txt"};

  ::testing::AssertionResult Start(const std::string& extra) {
    auto started = StartProgram(TriggerStore({{"0 ", mark_.Bound()}}) + extra);
    if (!started) return started;
    mark_.Write();
    if (!TriggerShowsOn(probe(), 10s)) return ::testing::AssertionFailure() << "the trigger never showed on";
    return ::testing::AssertionSuccess();
  }
  // The click log's window, wide enough for a drag of 200 px inside it (a window that takes no
  // capture gets a release only over itself).
  static constexpr Point kInWideLog{320, 400};
  ClickLog StartLog(bool wide = false) {
    std::vector<std::string> options;
    if (wide) options = {"--rect", "300", "300", "400", "200"};
    return StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe", outputFolder(), "log",
                         options);
  }
  std::string Button1() { return CaptionOf(probe(), "Button1"); }

  // A middle press at `from`, held `hold`, then dragged 200 px to the right in steps, released.
  void PressHoldDrag(Point from, std::chrono::milliseconds hold) {
    input().MouseMove(from);
    input().MouseDown(MouseButton::Middle);
    std::this_thread::sleep_for(hold);
    for (int dx = 20; dx <= 200; dx += 20) {
      input().MouseMove({from.x + dx, from.y});
      std::this_thread::sleep_for(10ms);
    }
    input().MouseUp(MouseButton::Middle);
  }
};

TEST_F(MouseStaysUsersTest, APressOverAListedProgramReachesItWholeAndAGestureElsewhereFires) {
  ASSERT_TRUE(Start("[Exclude]\r\nNumOfPrograms=1\r\n1=CLICKLOG.EXE\r\n"));
  const ClickLog log = StartLog();

  // The press alone: no run starts for it.
  input().MouseMove(kInClickLog);
  input().MouseDown(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received() == std::vector<std::string>{"mdown"}; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  EXPECT_EQ(Button1(), "Start") << "a run started over a program the trigger leaves alone";
  for (int dx = 20; dx <= 140; dx += 20) input().MouseMove({kInClickLog.x + dx, kInClickLog.y});
  input().MouseUp(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 2; }, 5s, 20ms));
  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup"));

  // Over the desktop the same drag is a gesture.
  DrawGesture(input(), kOnTheDesktop, {20, 0});
  EXPECT_TRUE(PollUntil([&] { return mark_.Launches() == 1; }, 10s, 50ms)) << "no launch over the desktop";
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(mark_.Launches(), 1);
  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup"));
}

// The system's Notepad listed: a press in its text field (a child of its main window) and a drag
// of 200 px start no run and run nothing, while the same drag elsewhere is a gesture.
TEST_F(MouseStaysUsersTest, OverTheSystemsNotepadListedTheTriggerTakesNothing) {
  ASSERT_TRUE(Start("[Exclude]\r\nNumOfPrograms=1\r\n1=notepad.exe\r\n"));
  ASSERT_TRUE(StartNotepad(session(), probe(), outputFolder()));

  input().MouseMove(kInNotepad);
  input().MouseDown(MouseButton::Middle);
  // A run would show at once; give the press the time a run takes to show, then look.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Button1(), "Start") << "a run started over Notepad";
  for (int dx = 20; dx <= 200; dx += 20) {
    input().MouseMove({kInNotepad.x + dx, kInNotepad.y});
    std::this_thread::sleep_for(10ms);
  }
  input().MouseUp(MouseButton::Middle);

  DrawGesture(input(), kOnTheDesktop, {20, 0});
  // The drag over Notepad came first: had it been a gesture, its launch would be counted too.
  EXPECT_TRUE(PollUntil([&] { return mark_.Launches() >= 1; }, 10s, 50ms)) << "no launch over the desktop";
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(mark_.Launches(), 1) << "the drag over Notepad ran the gesture's command";
}

TEST_F(MouseStaysUsersTest, APressHeldStillPastTheHoldReachesTheWindowAsOnePressItsMovesAndOneRelease) {
  ASSERT_TRUE(Start("Hold=500\r\n"));
  const ClickLog log = StartLog(true);

  PressHoldDrag(kInWideLog, 700ms);

  ASSERT_TRUE(PollUntil([&] { return log.Received().size() >= 2; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup"));
  std::vector<LogLine> buttons;
  for (const LogLine& line : log.Lines())
    if (line.event == "mdown" || line.event == "mup") buttons.push_back(line);
  ASSERT_EQ(buttons.size(), 2u);
  // Pressed where the press was made, released where the drag ended.
  EXPECT_EQ(buttons[1].first - buttons[0].first, 200);
  EXPECT_EQ(mark_.Launches(), 0) << "the dragged press ran the gesture's command";
  EXPECT_TRUE(PollUntil([&] { return Button1() == "Start"; }, 5s, 50ms));

  // A press that moves before the hold time is a gesture as always.
  DrawGesture(input(), kOnTheDesktop, {20, 0});
  EXPECT_TRUE(PollUntil([&] { return mark_.Launches() == 1; }, 10s, 50ms));
}

}  // namespace
}  // namespace ostrel::e2e
