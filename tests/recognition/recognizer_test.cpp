// Button1Click's start and stop, and the order of what a run calls when it fires or stops.
#include "recognition/recognizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "recognition_rig.h"

namespace ostrel::recognition {
namespace {

using testing::kMainIcon;
using testing::kMainWindow;
using testing::kUserWindow;
using ::testing::ElementsAre;

// Spells a tray icon change the way the rig's trace records it, so expected and traced entries
// compare as plain text.
std::string Tray(platform::IconHandle icon) { return "TrayIcon(" + std::to_string(icon) + ")"; }
std::string Foreground(platform::WindowHandle window) {
  return "SetForegroundWindow(" + std::to_string(window) + ")";
}

// One click of Button1 from a given state. With idleBefore true the click starts a run; with it
// false the same click is a stop pass.
struct StateCase {
  const char* name;
  bool enabled;
  bool idleBefore;
  std::int32_t language;
  std::optional<std::int32_t> languageDuringTheRun;  // LanguageIndex changed while the run polls
  std::optional<std::string> captionWhileRunning;    // nothing: no run starts
  std::string captionAfter;
  std::vector<std::string> trayIcons;
  friend void PrintTo(const StateCase& state, std::ostream* out) { *out << state.name; }
};

// Taken from default desktop facts because the table below is built before a rig exists; it must
// stay above kStates, which reads it during initialisation.
const platform::IconHandle kQuestion = platform::sim::DesktopFacts{}.questionIcon;

const StateCase kStates[] = {
    {"StartsAndStopsInEnglish", true, true, 0, {}, "Waiting...", "Start", {Tray(kQuestion), Tray(kMainIcon)}},
    {"StartsAndStopsInRussian", true, true, 1, {}, "Ожидание", "Старт", {Tray(kQuestion), Tray(kMainIcon)}},
    {"TakesTheLanguageOfTheMomentAtTheStop", true, true, 0, 1, "Waiting...", "Старт",
     {Tray(kQuestion), Tray(kMainIcon)}},
    // The way to the stopped state whatever the state was: Idle false, then a click.
    {"AStopPassShowsTheStoppedStateWithoutPolling", true, false, 0, {}, {}, "Start", {Tray(kMainIcon)}},
    {"AStopPassInRussian", true, false, 1, {}, {}, "Старт", {Tray(kMainIcon)}},
    {"ADisabledButton1DoesNothing", false, true, 0, {}, {}, "(design)", {}},
};

class Button1ClickState : public ::testing::TestWithParam<StateCase> {};

// Starts and stops go through the same handler, so one body covers both. The scheduled lambdas
// matter just for rows whose click polls: virtual time does not advance in the others.
TEST_P(Button1ClickState, FlipsIdleAndShowsTheState) {
  const StateCase& state = GetParam();
  testing::RecognitionRig rig;
  // A caption the recognizer does not write itself, so an untouched caption can be told from a
  // stopped one.
  rig.button1.SetCaption("(design)");
  rig.button1.SetEnabled(state.enabled);
  rig.context.LanguageIndex = state.language;
  rig.context.flags.Idle = state.idleBefore;
  rig.desktop.Cursor().At(0, {123, 45});

  std::optional<std::string> captionWhileRunning;
  // Runs at 5 ms, inside the first wait of a run. In a stop pass the clock stays at 0, so the
  // optional stays empty, as the row expects.
  rig.desktop.At(5, [&] { captionWhileRunning = rig.button1.Caption(); });
  // 15 ms lies between the start and the release at 25, so the caption of the start keeps the old
  // language and that of the stop takes the new one.
  if (state.languageDuringTheRun) rig.desktop.At(15, [&] { rig.context.LanguageIndex = *state.languageDuringTheRun; });
  rig.desktop.At(25, [&] {
    if (!rig.context.flags.Idle) rig.context.flags.TriggerReleased = true;
  });

  rig.button1.Click();

  // A click that is handled ends with Idle true, either at once or after the run it started. A
  // disabled button leaves the value it had.
  EXPECT_EQ(rig.context.flags.Idle, state.enabled || state.idleBefore);
  EXPECT_EQ(captionWhileRunning, state.captionWhileRunning);
  EXPECT_EQ(rig.button1.Caption(), state.captionAfter);
  std::vector<std::string> trayIcons;
  for (const std::string& entry : rig.Trace())
    if (entry.starts_with("TrayIcon")) trayIcons.push_back(entry);
  EXPECT_EQ(trayIcons, state.trayIcons);
  if (!state.captionWhileRunning) {
    EXPECT_EQ(rig.desktop.Now(), 0u) << "no poll may sleep";
    EXPECT_EQ(rig.pumps, 0);
  }
  // Both a run and a bare stop pass move the anchor to the cursor; a click on a disabled button
  // does not reach that code.
  if (state.enabled) {
    EXPECT_EQ(rig.recognizer.AnchorPoint, (platform::Point{123, 45}));
  }
}

INSTANTIATE_TEST_SUITE_P(States, Button1ClickState, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs with one rightward step already on the cursor path; a test adds the gestures, a release and
// what it wants to disturb. The event at 60 seconds of virtual time fails the test and sets Idle,
// so a run that does not stop cannot hang the suite.
class RecognizerRunTest : public ::testing::Test {
 protected:
  testing::RecognitionRig rig;
  void SetUp() override {
    rig.desktop.Cursor().At(0, {400, 300}).At(15, {430, 300});  // one step to the right
    rig.desktop.At(60'000, [this] {
      ADD_FAILURE() << "the run never ended";
      rig.context.flags.Idle = true;
    });
  }
  // Sets the flag just while a run is in progress, so a release that comes after the stop leaves
  // nothing behind for a later run.
  void ReleaseAt(platform::sim::Milliseconds time) {
    rig.desktop.At(time, [this] {
      if (!rig.context.flags.Idle) rig.context.flags.TriggerReleased = true;
    });
  }
};

TEST_F(RecognizerRunTest, FiringSelectsLaunchesDrawsRefreshesTheForegroundAndStops) {
  rig.AddGesture({0}, "C:\\Tools\\app.exe");
  ReleaseAt(35);
  rig.button1.Click();

  const std::string launch = R"(ShellExecute(0, null, "C:\Tools\app.exe", null, "C:\Tools\", )" +
                             std::to_string(winapi::SwShowNormal) + ")";
  // The order is the point: launch, draw, foreground to the desktop window and back to the user's
  // window, and the stopped icon last.
  EXPECT_THAT(rig.Trace(),
              ElementsAre(Tray(kQuestion), launch, "DrawGesture(0)", Foreground(rig.desktop.facts.desktopWindow),
                          Foreground(kUserWindow), Tray(kMainIcon)));
  EXPECT_EQ(rig.context.SavedForeground, kUserWindow);
  EXPECT_EQ(rig.list2.ItemIndex(), 0);
  // The release (35) ends the wait after the poll at 30, is pumped at once and acted on at a poll
  // at 35, which returns without a wait.
  EXPECT_EQ(rig.desktop.Now(), 35u);
}

TEST_F(RecognizerRunTest, AMessageEndsTheWaitAndWithoutOneThePollsStayTenMillisecondsApart) {
  rig.AddGesture({0}, "C:\\Tools\\app.exe");
  // An event without an effect; its arrival alone cuts short the wait that began at 40.
  rig.desktop.At(43, [] {}, "another window's message");
  ReleaseAt(77);
  // The wait from 40 ends at 43 with a pump, and the poll that follows pumps at 43 again. From
  // there the polls count anew: 53, 63, 73. The release cuts the next wait at 77, which appears
  // once because the poll that fires returns before its own pump.
  rig.button1.Click();

  // Each poll pumps; a wait that a message ends is followed by a pump of its own.
  EXPECT_THAT(rig.pumpTimes, ElementsAre(0, 10, 20, 30, 40, 43, 43, 53, 63, 73, 77));
  ASSERT_EQ(rig.desktop.CallsNamed("ShellExecute").size(), 1u);
  EXPECT_EQ(rig.desktop.CallsNamed("ShellExecute")[0].time, 77u) << "the release is acted on as it comes";
}

TEST_F(RecognizerRunTest, AReleaseWithoutAGestureRefreshesTheForegroundPumpsThenStops) {
  rig.AddGesture({90}, "up");
  ReleaseAt(35);
  std::vector<bool> releasedAtTheNestedClick;
  // The handler is wrapped to note the flag at each click and then pass the click on. The first
  // click starts the run, the second is the one the recognizer makes to stop it; the flag must
  // already be consumed by then.
  rig.button1.OnClick = [&] {
    releasedAtTheNestedClick.push_back(rig.context.flags.TriggerReleased);
    rig.recognizer.Button1Click();
  };
  rig.tracePumps = true;
  rig.button1.Click();

  std::vector<std::string> trace = rig.Trace();
  // The trace is compared from the first switch to the desktop window onward, which leaves out the
  // pumps of the earlier polls.
  const auto refresh = std::find(trace.begin(), trace.end(), Foreground(rig.desktop.facts.desktopWindow));
  ASSERT_NE(refresh, trace.end());
  // The first pump lies between the refresh and the stopping click, the second is the ordinary
  // pump of the same poll.
  EXPECT_EQ(std::vector<std::string>(refresh, trace.end()),
            (std::vector<std::string>{Foreground(rig.desktop.facts.desktopWindow), Foreground(kUserWindow),
                                      "pump", Tray(kMainIcon), "pump"}));
  EXPECT_EQ(releasedAtTheNestedClick, (std::vector<bool>{false, false}));
  EXPECT_TRUE(rig.desktop.CallsNamed("ShellExecute").empty());
  EXPECT_EQ(rig.desktop.Now(), 45u) << "the poll at 35 stops, waits its 10 ms, and the loop ends";
}

TEST_F(RecognizerRunTest, AScriptThatFailsIsReportedAndTheGestureIsStillDrawnAndTheRunStopped) {
  rig.AddGesture({0}, "*Notes,,run notes");
  rig.desktop.facts.parseScript = [](const std::string&) { return false; };
  ReleaseAt(35);
  rig.button1.Click();

  // This pair is expected twice: before the script is parsed and again after the gesture is drawn.
  const std::string refreshed[] = {Foreground(rig.desktop.facts.desktopWindow), Foreground(kUserWindow)};
  EXPECT_THAT(rig.Trace(),
              ElementsAre(Tray(kQuestion), refreshed[0], refreshed[1], R"(ParseScript("*Notes,,run notes"))",
                          "MessageBox(" + std::to_string(kMainWindow) +
                              ", \"Parse error! To correct this error\r\ninstall standart Parser.dll!\", null, " +
                              std::to_string(winapi::MbOk | winapi::MbIconError) + ")",
                          "DrawGesture(0)", refreshed[0], refreshed[1], Tray(kMainIcon)));
  EXPECT_TRUE(rig.context.flags.Idle);
  EXPECT_EQ(rig.button1.Caption(), "Start");
}

TEST_F(RecognizerRunTest, AClickThatStopsTheRunDuringTheErrorBoxLeavesItStopped) {
  // The user clicks "Waiting..." while the box is open: the firing does not start a run again.
  rig.AddGesture({0}, "*broken");
  rig.desktop.facts.parseScript = [](const std::string&) { return false; };
  rig.desktop.facts.whileMessageBoxOpen = [this] {
    rig.desktop.facts.whileMessageBoxOpen = nullptr;
    rig.button1.UserClicked();
  };
  ReleaseAt(35);
  // Would end a run started again after the box. The clock would then stand at 200 or later
  // instead of 50, so the time check below catches a restart without waiting for the 60 second
  // limit.
  ReleaseAt(200);
  rig.button1.Click();

  EXPECT_EQ(rig.desktop.CallsNamed("ParseScript").size(), 1u);
  // The release at 35 plus the 15 ms spent before the script.
  EXPECT_EQ(rig.desktop.Now(), 50u) << "no run polled after the firing";
  EXPECT_TRUE(rig.context.flags.Idle);
  EXPECT_EQ(rig.button1.Caption(), "Start");
}

TEST_F(RecognizerRunTest, AFiredRunReturnsWithoutTestingIdleAgain) {
  // The recorder disabled Button1 while the script ran: the firing's click does nothing, Idle
  // stays false, and the run is over all the same.
  rig.AddGesture({0}, "*record");
  rig.desktop.facts.parseScript = [this](const std::string&) {
    // Disabling the button makes the click that normally stops the run do nothing, so Idle and the
    // caption keep their running values. A loop that relied on Idle to end would go on polling
    // here.
    rig.button1.SetEnabled(false);
    return true;
  };
  ReleaseAt(35);
  rig.button1.Click();

  EXPECT_FALSE(rig.context.flags.Idle);
  EXPECT_EQ(rig.button1.Caption(), "Waiting...");
  EXPECT_EQ(rig.desktop.Now(), 50u) << "the script's 15 ms before its switch of the foreground, and no wait after the firing";
}

}  // namespace
}  // namespace ostrel::recognition
