// The mouse-button trigger with real input under Wine: a gesture drawn with the middle button
// launches its command; a plain middle click or double-click reaches the window under the cursor
// exactly as made (replayed by the program); Shift and a full-screen window suspend the trigger;
// and while the program shows a message box the mouse goes on working for other windows.
//
// clicklog.exe is the window under the cursor: it logs each button message it receives, and
// with --hook also every button event of the desktop as its own low-level hook sees it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/click_log.h"
#include "e2e/harness/figures.h"
#include "e2e/harness/launch_trace.h"
#include "e2e/harness/marker_command.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/trigger_gestures.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;

class TriggerTest : public WineTest {
 protected:
  // Clear of the main window, which the toolkit centres on the screen (214, 182, 596 x 404).
  static constexpr Point kWindowCentre{920, 140};
  static constexpr Point kGestureStart{40, 640};
  static constexpr Point kSecondTaskbarButton{314, 757};

  // The trigger on with the middle button, and the rightward gesture (0) bound to `command`, by
  // default a command file that appends a line to the marker at each launch.
  ::testing::AssertionResult StartWithGesture(std::optional<std::string> command = std::nullopt) {
    const std::string bound = command ? *command : mark_.Bound();
    auto started = StartProgram("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=" + bound + "\r\n");
    if (!started) return started;
    mark_.Write();
    if (!TriggerShowsOn(probe(), 10s))
      return ::testing::AssertionFailure() << "UseMouse never showed the trigger on";
    return ::testing::AssertionSuccess();
  }

  ClickLog StartClickLog(const std::string& name, std::vector<std::string> options = {}) {
    return e2e::StartClickLog(session(), binaries().uiprobeExe.parent_path() / "clicklog.exe",
                              outputFolder(), name, std::move(options));
  }

  std::optional<int> UseMouse() {
    const auto control = probe().List().Find("UseMouse");
    return control ? control->check : std::nullopt;
  }
  std::string Button1Caption() { return CaptionOf(probe(), "Button1"); }
  bool Button2Shows(const std::string& caption) {
    return PollUntil(
        [&] {
          const auto button = probe().List().Find("Button2");
          return button && button->text == caption;
        },
        10s, 50ms);
  }
  int Launches() const { return mark_.Launches(); }
  std::optional<TopLevelRecord> VisibleBox() {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == "#32770" && window.visible) return window;
    return std::nullopt;
  }
  std::optional<TopLevelRecord> VisibleMenu() {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == "#32768" && window.visible) return window;
    return std::nullopt;
  }
  // A real left click on an item of an open menu of `items` items, the pointer resting first.
  void ClickMenuItem(const TopLevelRecord& menu, int item, int items) {
    const int itemHeight = (menu.bounds.height - 6) / items;
    input().MouseMove({menu.bounds.left + menu.bounds.width / 2, menu.bounds.top + 3 + item * itemHeight + itemHeight / 2});
    std::this_thread::sleep_for(300ms);
    input().Click(MouseButton::Left);
  }
  // A real left click in the middle of a control of the main window, the pointer resting first.
  void ClickControl(const std::string& name) {
    const WindowSnapshot snapshot = probe().List();
    const Bounds client = ClientArea(snapshot.window);
    const Bounds control = snapshot.Find(name)->bounds;
    input().MouseMove({client.left + control.left + control.width / 2, client.top + control.top + control.height / 2});
    std::this_thread::sleep_for(300ms);
    input().Click(MouseButton::Left);
  }

  // Press, 60 px to the right in three moves, release, starting at `from`. With waitForRun the
  // moves wait until Button1 shows the run, so that the run's anchor is the press point.
  void DrawRightwardGesture(Point from, bool waitForRun) {
    input().MouseMove(from);
    input().MouseDown(MouseButton::Middle);
    if (waitForRun) {
      EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Waiting..."; }, 5s, 20ms))
          << "no run started; Button1: " << Button1Caption();
    }
    for (int dx : {20, 40, 60}) input().MouseMove({from.x + dx, from.y});
    input().MouseUp(MouseButton::Middle);
  }

  // Holds or lets go of Shift, and returns once the Wine session holds the key so: the X server
  // has the key the moment xdotool returns, Windows only when Wine has read the event, and the
  // hook library's report of it is posted by then. What the program makes of it is the caller's
  // to wait for.
  void Shift(bool down) {
    const CommandResult result =
        session().RunTool({"xdotool", down ? "keydown" : "keyup", "shift"}, 10s);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(PollUntil([&] { return probe().KeyDown(kShiftKey) == down; }, 10s, 20ms))
        << "Wine never saw Shift " << (down ? "held" : "let go");
  }
  static constexpr unsigned kShiftKey = 0x10;

  // The program's folder, and the command bound to the gesture there.
  std::filesystem::path folder_ = outputFolder() / "program";
  MarkerCommand mark_{folder_ / "mark.cmd", outputFolder() / "launched.txt"};
};

TEST_F(TriggerTest, ADrawnGestureLaunchesItsCommandAndTheRunEnds) {
  ASSERT_TRUE(StartWithGesture());

  DrawRightwardGesture(kGestureStart, true);

  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "the marker never appeared";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms))
      << "Button1: " << Button1Caption();
  EXPECT_EQ(probe().Rows("List1").selection, 0);
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Launches(), 1) << "one gesture, one launch";
  EXPECT_TRUE(program().Running());
}

TEST_F(TriggerTest, AMiddleClickDuringARecordingLeavesTheNextGestureWhole) {
  ASSERT_TRUE(StartWithGesture());
  ASSERT_TRUE(ShowFromTray());  // the program starts hidden; Esc goes to its window
  ASSERT_TRUE(Button2Shows("Record"));
  probe().Click("Button2");
  ASSERT_TRUE(Button2Shows("Recording..."));
  // The recording by movement put the cursor at the screen's centre.
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() == Point{512, 384}; }, 5s));

  input().Click(MouseButton::Middle);
  std::this_thread::sleep_for(500ms);
  input().Key("Escape");
  ASSERT_TRUE(Button2Shows("Record"));
  std::this_thread::sleep_for(300ms);

  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "the gesture launched nothing";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms))
      << "Button1: " << Button1Caption();
}

TEST_F(TriggerTest, ARecordingMadeWhileAFiredScriptsBoxIsOpenLeavesTheStoppedState) {
  ASSERT_TRUE(StartWithGesture("*Box,,message hello"));
  ASSERT_TRUE(ShowFromTray());
  ASSERT_TRUE(Button2Shows("Record"));

  DrawRightwardGesture(kGestureStart, true);
  ASSERT_TRUE(PollUntil([&] { return VisibleBox().has_value(); }, 10s, 100ms)) << "no box";
  EXPECT_EQ(Button1Caption(), "Waiting...");

  // With the box open: a real click on Record, then a real Esc in the main window.
  ClickControl("Button2");
  ASSERT_TRUE(Button2Shows("Recording..."));
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() == Point{512, 384}; }, 5s));
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");
  ASSERT_TRUE(Button2Shows("Record"));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List1").rows.size() == 2; }, 5s, 100ms));

  // The main window now covers the box: a real click on the box's button in the taskbar (the
  // second, after the program's own) brings it in front, and a real click on its OK button, in
  // the middle of its bottom row, closes it.
  input().MouseMove(kSecondTaskbarButton);
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Left);
  std::this_thread::sleep_for(500ms);
  const std::optional<TopLevelRecord> box = VisibleBox();
  ASSERT_TRUE(box);
  input().MouseMove({box->bounds.left + box->bounds.width / 2, box->bounds.top + box->bounds.height - 24});
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return !VisibleBox(); }, 5s, 100ms)) << "the box stayed";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms))
      << "Button1: " << Button1Caption();
  Screenshot("after-the-box");

  // The trigger works as before: the next gesture's box shows again.
  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return VisibleBox().has_value(); }, 10s, 100ms)) << "no box the second time";
}

TEST_F(TriggerTest, AnEmptiedReRecordingKeepsTheStoredGestureAndFiresNothingOnAClick) {
  ASSERT_TRUE(StartWithGesture());
  ASSERT_TRUE(ShowFromTray());  // the program starts hidden; List1 is clicked on the screen
  // Aimed recording: no step comes from the cursor, only from clicks on the preview.
  probe().Click("CB2");
  ASSERT_TRUE(PollUntil([&] { return probe().List().Find("CB2")->check == 1; }, 5s, 50ms));
  ASSERT_TRUE(Button2Shows("Record"));
  std::this_thread::sleep_for(500ms);
  const std::optional<std::string> stored = programFolder().ReadGestureIni();
  ASSERT_TRUE(stored && stored->find("\r\n1=0 \r\n") != std::string::npos) << stored.value_or("no file");

  // A real double-click on the gesture's row continues it.
  const WindowSnapshot snapshot = probe().List();
  const Bounds client = ClientArea(snapshot.window);
  const Bounds list1 = snapshot.Find("List1")->bounds;
  input().MouseMove({client.left + list1.left + 10, client.top + list1.top + 6});
  input().Click(MouseButton::Left, 2, 100);
  ASSERT_TRUE(Button2Shows("Recording..."));
  std::this_thread::sleep_for(300ms);
  input().Key("BackSpace");
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");
  ASSERT_TRUE(Button2Shows("Record"));
  std::this_thread::sleep_for(300ms);

  // A plain middle click, away from the window: no gesture completes.
  input().MouseMove(kGestureStart);
  input().Click(MouseButton::Middle);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Launches(), 0) << "a click fired the emptied gesture";
  EXPECT_EQ(Button1Caption(), "Start");

  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "the stored gesture launched nothing";
  EXPECT_EQ(programFolder().ReadGestureIni(), stored);
}

// Windows drops a low-level hook that once answered too slowly, silently; the hook library's
// test build drops its own the same way on request. The library's check, once a second, sees the
// cursor move without its mouse hook hearing of it and installs the hook again.
TEST_F(TriggerTest, ADroppedMouseHookIsPutBackAndTheNextGestureLaunches) {
  UseHookLibraryTestRoute();
  ASSERT_TRUE(StartWithGesture());
  const ClickLog log = StartClickLog("clicks", {"--hook"});
  DrawRightwardGesture(kGestureStart, true);
  ASSERT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch before the drop";
  ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms));

  input().MouseMove(kWindowCentre);
  std::this_thread::sleep_for(1500ms);  // a check with the cursor here, the hook healthy
  probe().DropMouseHook();
  std::this_thread::sleep_for(300ms);
  // The cursor has not moved since: the hook stays dropped, and a middle click reaches the
  // window as it is, with no replay.
  input().Click(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 2; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::vector<std::string> middle;
  for (const std::string& event : log.Hooked())
    if (event[0] == 'm') middle.push_back(event);
  ASSERT_THAT(std::vector<std::string>(middle.end() - 2, middle.end()), ElementsAre("mdown 0", "mup 0"));
  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup")) << "the dropped hook still took the click";

  // A move the hook does not hear of; within two seconds the hook is back.
  input().MouseMove(kGestureStart);
  std::this_thread::sleep_for(2s);
  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 2; }, 10s, 50ms)) << "no launch after the drop";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms));
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Launches(), 2) << "one gesture, one launch: a single mouse hook";
}

// A resume from sleep has the hook library install its hooks afresh, here while the button is
// held between the two directions of a gesture: the press is still the run's, the run goes on to
// the longer gesture, and the release stays the library's, so the window below hears nothing.
TEST_F(TriggerTest, AResumeNoticeDuringAGestureKeepsThePressAndTheLongerGestureFires) {
  const MarkerCommand right(folder_ / "right.cmd", outputFolder() / "right.txt");
  const MarkerCommand rightDown(folder_ / "rightdown.cmd", outputFolder() / "rightdown.txt");
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", right.Bound()}, {"0 270 ", rightDown.Bound()}})));
  right.Write();
  rightDown.Write();
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  // Inside clicklog's window (830, 60, 180 x 160): right 60 px, the notice, down 60 px.
  const Point from{850, 80};
  input().MouseMove(from);
  input().MouseDown(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Waiting..."; }, 5s, 20ms))
      << "no run started; Button1: " << Button1Caption();
  // Moves of 30 px, each a step whenever the run reads it, so that every step is straight.
  for (int dx : {30, 60}) input().MouseMove({from.x + dx, from.y});
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() == Point{from.x + 60, from.y}; }, 5s, 20ms));
  probe().SendResumeNotice();
  EXPECT_EQ(Button1Caption(), "Waiting...") << "the reinstall ended the run";
  for (int dy : {30, 60}) input().MouseMove({from.x + 60, from.y + dy});
  input().MouseUp(MouseButton::Middle);

  EXPECT_TRUE(PollUntil([&] { return rightDown.Launches() == 1; }, 10s, 50ms))
      << "the longer gesture did not fire";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 100ms))
      << "Button1: " << Button1Caption();
  // The launch is the release's: a release let through would have reached clicklog by now.
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(right.Launches(), 0) << "the shorter gesture fired";
  EXPECT_THAT(log.Received(), IsEmpty()) << "the window below got part of the gesture's click";
}

// The hook library's test build keeps its hook thread busy, as a thread that has stalled: the
// removals at a close request wait for it no longer than the library's deadline, and the program
// ends.
TEST_F(TriggerTest, AStalledHookThreadDoesNotHoldTheEnd) {
  UseHookLibraryTestRoute();
  ASSERT_TRUE(StartWithGesture());
  probe().StallHookThread(120s);
  probe().Close();
  EXPECT_TRUE(PollUntil([&] { return !program().Running(); }, 20s, 100ms)) << "the close request hung";
}

// A toggle of the trigger waits for the stalled thread no longer than the deadline and the window
// goes on answering; the next requests, with one still queued, do not wait at all.
TEST_F(TriggerTest, AStalledHookThreadHoldsNeitherAToggleNorTheEnd) {
  UseHookLibraryTestRoute();
  ASSERT_TRUE(StartWithGesture());
  probe().StallHookThread(120s);

  probe().Click("UseMouse");  // the trigger off: UnInstallHook
  EXPECT_TRUE(PollUntil([&] { return UseMouse() == 0; }, 15s, 100ms)) << "the toggle hung";
  EXPECT_EQ(Button1Caption(), "Start");
  probe().Click("UseMouse");  // and on again: InstallHook
  EXPECT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 15s, 100ms)) << "the toggle hung";

  probe().Close();
  EXPECT_TRUE(PollUntil([&] { return !program().Running(); }, 20s, 100ms)) << "the close request hung";
}

// The hook check tells a dead hook by input that no hook saw, against the system's last-input
// time and its own clock: neither gestures drawn with real input nor a replay, which moves the
// cursor by SetCursorPos, have it install a healthy hook again. (Under Wine a SetCursorPos comes
// back to the hooks as a move, so a cursor moved by a program is shown by the check's table.)
TEST_F(TriggerTest, NeitherRealGesturesNorAReplayReinstallAHealthyHook) {
  UseHookLibraryTestRoute();
  ASSERT_TRUE(StartProgram(TriggerStore({{"0 ", mark_.Bound()},
                                         {"0 90 180 270 0 90 180 270 0 90 180 270 ", mark_.Bound()}})));
  mark_.Write();
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  ASSERT_TRUE(ShowFromTray());
  for (int gesture = 1; gesture <= 2; ++gesture) {
    DrawRightwardGesture(kGestureStart, true);
    ASSERT_TRUE(PollUntil([&] { return Launches() == gesture; }, 10s, 50ms)) << "gesture " << gesture;
    ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms));
  }

  // The long gesture selected, a real double-click on the preview replays it: twelve steps of
  // sub-moves 25 ms apart.
  probe().Select("List1", 1);
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List1").selection == 1; }, 5s, 50ms));
  const WindowSnapshot snapshot = probe().List();
  const Bounds client = ClientArea(snapshot.window);
  const Bounds image = snapshot.Find("Image1")->bounds;
  const Point inImage{client.left + image.left + image.width / 2, client.top + image.top + image.height / 2};
  input().MouseMove(inImage);
  input().Click(MouseButton::Left, 2, 100);
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() != inImage; }, 5s, 5ms)) << "no replay";
  ASSERT_TRUE(PollUntil([&] { return input().PointerLocation() == inImage; }, 10s, 20ms));
  std::this_thread::sleep_for(2500ms);  // two checks after the replay's last move

  EXPECT_EQ(probe().HookReinstalls(), 0);
  EXPECT_EQ(Launches(), 2);
}

TEST_F(TriggerTest, PlainMiddleClicksAndDoubleClicksReachTheWindowUnderTheCursorReplayed) {
  ASSERT_TRUE(StartWithGesture());
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  // What the window makes of a click and a double-click of a button the trigger leaves alone.
  input().MouseMove(kWindowCentre);
  input().Click(MouseButton::Left, 2, 100);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 4; }, 5s, 50ms));
  EXPECT_THAT(log.Received(), ElementsAre("ldown", "lup", "ldbl", "lup"));

  input().Click(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 6; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::this_thread::sleep_for(700ms);  // a double-click's time, for a late second copy
  input().Click(MouseButton::Middle, 2, 100);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 10; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::this_thread::sleep_for(1s);

  const std::vector<std::string> received = log.Received();
  ASSERT_GE(received.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(received.begin() + 4, received.end()),
              ElementsAre("mdown", "mup", "mdown", "mup", "mdbl", "mup"));
  // Each physical event was taken from the window and the program put the click back.
  std::vector<std::string> middle;
  for (const std::string& event : log.Hooked())
    if (event[0] == 'm') middle.push_back(event);
  EXPECT_THAT(middle, ElementsAre("mdown 0", "mup 0", "mdown 1", "mup 1",  //
                                  "mdown 0", "mup 0", "mdown 1", "mup 1",  //
                                  "mdown 0", "mup 0", "mdown 1", "mup 1"));
  EXPECT_EQ(Launches(), 0);
  EXPECT_EQ(Button1Caption(), "Start");
  RecordProperty("release_to_replayed_press_us",
                 Joined(DelaysAfterHook(log.Lines(), "mup 0",
                                        [](const LogLine& l) { return l.detail == "mdown 1"; })));
}

TEST_F(TriggerTest, WithShiftHeldAGestureLaunchesNothingAndAfterItsReleaseItLaunches) {
  ASSERT_TRUE(StartWithGesture());

  // Shift's press suspends the trigger until its release; an attempt counts when the trigger was
  // suspended before the press and still after the release.
  int cleanAttempts = 0;
  int attempts = 0;
  for (; attempts < 5 && cleanAttempts < 2; ++attempts) {
    ASSERT_NO_FATAL_FAILURE(Shift(true));
    const bool suspended = PollUntil([&] { return UseMouse() == 0; }, 5s, 20ms);
    if (suspended) DrawRightwardGesture(kGestureStart, false);
    const bool clean = suspended && UseMouse() == 0;
    ASSERT_NO_FATAL_FAILURE(Shift(false));
    ASSERT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 5s, 50ms)) << "Shift's release did not resume";
    std::this_thread::sleep_for(1s);
    if (clean) {
      ++cleanAttempts;
      EXPECT_EQ(Launches(), 0) << "a gesture drawn while suspended launched";
    }
    std::filesystem::remove(mark_.Marker());
  }
  RecordProperty("clean_attempts", std::to_string(cleanAttempts) + " of " + std::to_string(attempts));
  ASSERT_GE(cleanAttempts, 1) << "no attempt was seen suspended from before the press to after the release";
  EXPECT_EQ(Button1Caption(), "Start");

  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch after Shift's release";
}

// Held Shift keeps a drag of the trigger button for the window under the cursor, however many of
// the program's timer ticks it lasts: under X a held key sends no repeats.
TEST_F(TriggerTest, WhileShiftIsHeldTheTriggerStaysSuspendedThroughTimerTicks) {
  ASSERT_TRUE(StartWithGesture());
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  Shift(true);
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 0; }, 5s, 20ms)) << "Shift did not suspend";
  std::this_thread::sleep_for(2500ms);  // two ticks at least
  EXPECT_EQ(UseMouse(), 0) << "a timer tick switched the trigger on with Shift down";
  // A middle drag in the window, and a gesture away from it.
  input().MouseMove({kWindowCentre.x - 40, kWindowCentre.y});
  input().MouseDown(MouseButton::Middle);
  for (int dx : {20, 40, 60}) input().MouseMove({kWindowCentre.x - 40 + dx, kWindowCentre.y});
  input().MouseUp(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 2; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  DrawRightwardGesture(kGestureStart, false);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(UseMouse(), 0);
  Shift(false);
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 5s, 50ms)) << "Shift's release did not resume";

  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup"));
  std::vector<std::string> middle;
  for (const std::string& event : log.Hooked())
    if (event[0] == 'm') middle.push_back(event);
  EXPECT_THAT(middle, ElementsAre("mdown 0", "mup 0", "mdown 0", "mup 0")) << "taken from the windows";
  EXPECT_EQ(Launches(), 0);
  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch after Shift's release";
}

TEST_F(TriggerTest, ShiftPressedInTheMiddleOfAGestureLaunchesNothingAndTheWindowGetsNoRelease) {
  ASSERT_TRUE(StartWithGesture());
  const ClickLog log = StartClickLog("clicks", {"--hook"});
  const Point from{kWindowCentre.x - 40, kWindowCentre.y};

  input().MouseMove(from);
  input().MouseDown(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Waiting..."; }, 5s, 20ms)) << "no run started";
  for (int dx : {20, 40, 60}) input().MouseMove({from.x + dx, from.y});
  std::this_thread::sleep_for(300ms);
  Shift(true);
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 0; }, 5s, 20ms)) << "Shift did not suspend";
  EXPECT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms)) << "the run went on";
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(Launches(), 0) << "the half-drawn gesture fired";
  input().MouseUp(MouseButton::Middle);
  std::vector<std::string> middle;
  ASSERT_TRUE(PollUntil(
      [&] {
        middle.clear();
        for (const std::string& event : log.Hooked())
          if (event[0] == 'm') middle.push_back(event);
        return middle.size() == 2;
      },
      5s, 20ms))
      << ::testing::PrintToString(log.Hooked());
  EXPECT_THAT(middle, ElementsAre("mdown 0", "mup 0"));
  Shift(false);
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 5s, 50ms)) << "Shift's release did not resume";
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(log.Received(), IsEmpty()) << "the window got half of a click";
  EXPECT_EQ(Launches(), 0);

  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch afterwards";
  EXPECT_THAT(log.Received(), IsEmpty());
}

// The hook library takes every physical press of the trigger button; while one of the program's
// menus is open the menu must have them.
TEST_F(TriggerTest, WithTheLeftButtonAsTriggerLeftClicksChooseMenuItems) {
  ASSERT_TRUE(StartProgram("[Main]\r\nMB=1\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=" + mark_.Bound() + "\r\n"));
  mark_.Write();
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { return probe().List().window.outer.left > 0 && !MainWindowShown(); }, 10s, 100ms));

  // The tray menu: Restore, then Exit.
  ClickTrayIcon(MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = VisibleMenu()).has_value(); }, 5s, 100ms)) << "no tray menu";
  ClickMenuItem(*menu, 0, 2);
  EXPECT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5s, 100ms)) << "Restore did nothing";
  EXPECT_TRUE(PollUntil([&] { return !VisibleMenu(); }, 5s, 100ms)) << "the tray menu stayed open";

  // The command list's menu on the gesture's row: "Custom", the third of five, opens the editor.
  const WindowSnapshot window = probe().List();
  input().MouseMove(ControlClientToScreen(window, *window.Find("List2"), {60, 6}, 2));
  std::this_thread::sleep_for(300ms);
  input().Click(MouseButton::Right);
  ASSERT_TRUE(PollUntil([&] { return (menu = VisibleMenu()).has_value(); }, 5s, 100ms)) << "no list menu";
  ClickMenuItem(*menu, 2, 5);
  EXPECT_TRUE(PollUntil([&] { return probe().List().Find("InlineEditor")->visible; }, 5s, 100ms))
      << "Custom did nothing";
  EXPECT_TRUE(PollUntil([&] { return !VisibleMenu(); }, 5s, 100ms)) << "the list menu stayed open";
  input().Key("Escape");
  EXPECT_TRUE(PollUntil([&] { return !probe().List().Find("InlineEditor")->visible; }, 5s, 100ms));
  EXPECT_EQ(Launches(), 0);

  // The trigger is the left button again once the menus are closed.
  input().MouseMove(kGestureStart);
  input().MouseDown(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Waiting..."; }, 5s, 20ms)) << "no run started";
  for (int dx : {20, 40, 60}) input().MouseMove({kGestureStart.x + dx, kGestureStart.y});
  input().MouseUp(MouseButton::Left);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch after the menus";
}

TEST_F(TriggerTest, AFullScreenWindowSuspendsTheTriggerAndClosingItResumes) {
  ASSERT_TRUE(StartWithGesture());

  const auto shown = std::chrono::steady_clock::now();
  const ClickLog fullScreen = StartClickLog("fullscreen", {"--fullscreen", "--hook"});
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 0; }, 5s, 50ms)) << "the trigger stayed on";
  const auto suspendedAfter = std::chrono::steady_clock::now() - shown;
  Screenshot("full-screen");

  // Suspended: the middle button is the full-screen window's, straight, with no replay: start-up
  // installed the hooks twice (UM=1), and the one removal left no mouse hook behind.
  input().MouseMove({500, 400});
  input().Click(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return fullScreen.Received().size() == 2; }, 5s, 50ms));
  std::this_thread::sleep_for(500ms);
  EXPECT_THAT(fullScreen.Received(), ElementsAre("mdown", "mup"));
  EXPECT_THAT(fullScreen.Hooked(), ElementsAre("mdown 0", "mup 0"));

  input().Click(MouseButton::Left);  // closes it
  ASSERT_TRUE(PollUntil([&] { return fullScreen.Closed(); }, 5s, 50ms));
  EXPECT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 5s, 50ms)) << "the trigger stayed suspended";
  RecordProperty("suspended_within_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(suspendedAfter).count()));

  DrawRightwardGesture(kGestureStart, true);
  EXPECT_TRUE(PollUntil([&] { return Launches() == 1; }, 10s, 50ms)) << "no launch after the resume";
}

TEST_F(TriggerTest, WhileAMessageBoxShowsTheMouseKeepsWorkingForOtherWindows) {
  // "script" is no statement of the script language: the launch shows the parse error box.
  ASSERT_TRUE(StartWithGesture("*Broken,,script"));
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  DrawRightwardGesture(kGestureStart, true);
  std::optional<TopLevelRecord> box;
  ASSERT_TRUE(PollUntil(
      [&] {
        for (const TopLevelRecord& window : probe().Windows())
          if (window.className == "#32770" && window.visible) box = window;
        return box.has_value();
      },
      10s, 100ms))
      << "no message box";

  // Left clicks on another window: each must arrive, and its delay is measured from clicklog's
  // own hook (ahead of the program's in the chain) to the window.
  for (int click = 1; click <= 5; ++click) {
    input().MouseMove(kWindowCentre);
    input().Click(MouseButton::Left);
    ASSERT_TRUE(PollUntil([&] { return log.Received().size() == static_cast<std::size_t>(2 * click); },
                          5s, 10ms))
        << "click " << click << " did not arrive";
    std::this_thread::sleep_for(600ms);  // no double-click
  }
  // A middle click goes through the program, which handles it inside the box's own loop.
  input().Click(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return log.Received().size() == 12; }, 5s, 10ms));
  const std::vector<std::string> received = log.Received();
  ASSERT_GE(received.size(), 10u);
  EXPECT_THAT(std::vector<std::string>(received.begin() + 10, received.end()),
              ElementsAre("mdown", "mup"));
  RecordProperty("left_press_to_window_us",
                 Joined(DelaysAfterHook(log.Lines(), "ldown 0",
                                        [](const LogLine& l) { return l.event == "ldown"; })));
  const std::vector<TopLevelRecord> windows = probe().Windows();
  EXPECT_TRUE(std::any_of(windows.begin(), windows.end(),
                          [](const TopLevelRecord& w) { return w.className == "#32770" && w.visible; }))
      << "the box closed by itself";
  EXPECT_EQ(Launches(), 0);
}

TEST_F(TriggerTest, WithTheTriggerOffAStoredButtonTakesNoMiddleClickNorMiddleDrag) {
  // The trigger button stored, the trigger off: start-up still installs the hooks.
  ASSERT_TRUE(StartProgram("[Main]\r\nMB=2\r\nUM=0\r\nNum=1\r\n1=0 \r\na0=C:\\none.cmd\r\n"));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_EQ(UseMouse(), 0);
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  input().MouseMove(kWindowCentre);
  input().Click(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 2; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::this_thread::sleep_for(700ms);
  // A middle drag (autoscroll in a browser): press, 60 px right, release, all in the window.
  input().MouseMove({kWindowCentre.x - 40, kWindowCentre.y});
  input().MouseDown(MouseButton::Middle);
  for (int dx : {20, 40, 60}) input().MouseMove({kWindowCentre.x - 40 + dx, kWindowCentre.y});
  input().MouseUp(MouseButton::Middle);
  ASSERT_TRUE(PollUntil([&] { return log.Received().size() == 4; }, 5s, 20ms))
      << ::testing::PrintToString(log.Received());
  std::this_thread::sleep_for(500ms);

  EXPECT_THAT(log.Received(), ElementsAre("mdown", "mup", "mdown", "mup"));
  // Straight through: nothing was taken from the window, so nothing was put back.
  std::vector<std::string> middle;
  for (const std::string& event : log.Hooked())
    if (event[0] == 'm') middle.push_back(event);
  EXPECT_THAT(middle, ElementsAre("mdown 0", "mup 0", "mdown 0", "mup 0"));
  EXPECT_EQ(Button1Caption(), "Start");
}

// The release-to-launch time and the cost of the program's mouse hook, measured on Wine's clock:
// clicklog's hook (called ahead of the program's) stamps the real release, and the program runs
// with Wine's process traces, stamped with the same tick count, which show the moment it starts
// the command. Figures only: the test checks that every gesture launched and every click arrived.
using TriggerTimingTest = TriggerTest;

TEST_F(TriggerTimingTest, ReleaseToLaunchAndTheMouseHooksCost) {
  const ProgramFolder programFolder(folder_, binaries(),
                                    "[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=" +
                                        mark_.Bound() + "\r\n");
  mark_.Write();
  Environment environment = session().environment();
  environment["WINEDEBUG"] = kLaunchTraceChannels;
  const std::filesystem::path trace = outputFolder() / "program-trace.log";
  ChildProcess tracedProgram = ChildProcess::Start({{"wine", "Ostrel.exe"}, environment, folder_}, trace);
  ASSERT_TRUE(probe().WaitWindow(20s)) << "exit code " << tracedProgram.ExitCode().value_or(-1);
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 1; }, 10s, 100ms));
  const ClickLog log = StartClickLog("clicks", {"--hook"});

  constexpr int kGestures = 5;
  for (int gesture = 1; gesture <= kGestures; ++gesture) {
    DrawRightwardGesture(kGestureStart, true);
    ASSERT_TRUE(PollUntil([&] { return Launches() == gesture; }, 10s, 50ms)) << "gesture " << gesture;
    ASSERT_TRUE(PollUntil([&] { return Button1Caption() == "Start"; }, 5s, 50ms));
  }
  const std::vector<long long> releaseToLaunch =
      ReleaseToLaunch(log.Lines(), "mup", LaunchTicks(trace, "mark.cmd"));
  EXPECT_EQ(releaseToLaunch.size(), static_cast<std::size_t>(kGestures)) << "launches in the trace";

  // The same left clicks on clicklog with the program's mouse hook in the chain and without it.
  const auto leftClicks = [&](int count) {
    const std::size_t before = log.Received().size();
    for (int click = 1; click <= count; ++click) {
      input().MouseMove(kWindowCentre);
      input().Click(MouseButton::Left);
      EXPECT_TRUE(PollUntil([&] { return log.Received().size() == before + 2 * click; }, 5s, 10ms));
      std::this_thread::sleep_for(600ms);
    }
  };
  const auto pressDelays = [&](std::size_t skip) {
    auto delays = DelaysAfterHook(log.Lines(), "ldown 0", [](const LogLine& l) { return l.event == "ldown"; });
    return std::vector<long long>(delays.begin() + static_cast<long>(std::min(skip, delays.size())), delays.end());
  };
  leftClicks(8);
  const std::vector<long long> withHook = pressDelays(0);
  probe().Click("UseMouse");  // the trigger off: UnInstallHook
  ASSERT_TRUE(PollUntil([&] { return UseMouse() == 0; }, 5s, 50ms));
  leftClicks(8);
  const std::vector<long long> withoutHook = pressDelays(withHook.size());

  RecordProperty("release_to_launch_ms", Joined(releaseToLaunch));
  RecordProperty("release_to_launch_median_ms", std::to_string(Median(releaseToLaunch)));
  RecordProperty("press_to_window_with_hook_us", Joined(withHook));
  RecordProperty("press_to_window_without_hook_us", Joined(withoutHook));
  std::cout << "release to launch (ms): " << Joined(releaseToLaunch) << "\n"
            << "left press to window with the program's hook (us): " << Joined(withHook) << "\n"
            << "left press to window without it (us): " << Joined(withoutHook) << "\n";
}

}  // namespace
}  // namespace ostrel::e2e
