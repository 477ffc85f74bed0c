// The recognizer's road through a drawn path, one scenario per row: the gestures in the table, a
// cursor path and the trigger's reports in virtual time, and what fired. Every run must end
// stopped, with the counters cleared and the caption and tray icon of the stopped state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "recognition_rig.h"

namespace ostrel::recognition {
namespace {

using platform::Point;
using platform::sim::Milliseconds;
using testing::kMainIcon;

constexpr model::Direction R = 0, U = 90, L = 180, D = 270;

struct Gesture {
  std::vector<model::Direction> steps;
  std::string command;
  // What the cell right after the last step holds (never written: 0).
  std::optional<model::Direction> slotAfter = {};
};

// What happens at a moment of the script.
struct Event {
  enum Kind { Move, Release, Press, UserClick, AddGesture, Recording } kind;
  Milliseconds time;
  Milliseconds until = 0;  // Recording: when its Esc sets Idle
  Point delta = {};       // Move: how far the cursor goes
  Gesture gesture = {};   // AddGesture: the row appended to the table
};

Event Move(Milliseconds time, model::Direction direction, std::int32_t pixels = 30) {
  const Point deltas[] = {{pixels, 0}, {0, -pixels}, {-pixels, 0}, {0, pixels}};
  return {Event::Move, time, 0, deltas[direction / 90]};
}
Event Nudge(Milliseconds time, Point delta) { return {Event::Move, time, 0, delta}; }
// The hook bridge on a release of the trigger button: the flag, while a run is in progress.
Event Release(Milliseconds time) { return {Event::Release, time}; }
// The hook bridge on a press of the trigger button: Idle set, then a click of Button1.
Event Press(Milliseconds time) { return {Event::Press, time}; }
Event UserClick(Milliseconds time) { return {Event::UserClick, time}; }
Event Grow(Milliseconds time, Gesture gesture) { return {Event::AddGesture, time, 0, {}, std::move(gesture)}; }
// The recorder's loop from `time` to `until`: Button1 disabled and Idle false, then its Esc.
Event Record(Milliseconds time, Milliseconds until) { return {Event::Recording, time, until}; }

struct Scenario {
  const char* name;
  std::vector<Gesture> gestures;
  std::vector<Event> script;
  std::vector<std::string> launched;  // the commands handed to the shell, in order
  std::int32_t selected = -1;         // the row selected in List1 and List2 afterwards
  std::optional<Milliseconds> firedAt = {};
  bool releasedBeforeTheRun = false;
  friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
};

std::vector<Gesture> HundredAndOneRightSteps() {
  return {{std::vector<model::Direction>(model::MaxSteps, R), "long"}};
}

std::vector<Event> RightMoves(std::int32_t count, Milliseconds releaseTime) {
  std::vector<Event> script;
  for (std::int32_t move = 0; move < count; ++move) script.push_back(Move(15 + 10 * move, R));
  script.push_back(Release(releaseTime));
  return script;
}

const Scenario kScenarios[] = {
    // A gesture without steps (an emptied recording, a hand-edited file) would be complete at
    // every poll and fire on every plain click.
    {"GesturesWithoutStepsNeverFire",
     {{{R}, "right"}, {{}, "first empty"}, {{}, "second empty"}},
     {Nudge(15, {10, 0}), Nudge(25, {10, 0}), Release(45)},  // 20 pixels in all: no step
     {}},
    {"SmallMovesAddUpUntilTheyLeaveTheCircle",
     {{{}, "empty"}, {{R}, "right"}},
     {Nudge(15, {12, 0}), Nudge(35, {12, 0}), Release(45)},
     {"right"}, 1},
    {"TheLongerOfTwoCompleteGesturesWins",
     {{{R}, "A"}, {{R, D}, "B"}},
     {Move(15, R), Move(35, D), Release(45)},
     {"B"}, 1},
    {"AShorterGestureFiresWhileTheLongerIsPartial",
     {{{R}, "A"}, {{R, D}, "B"}},
     {Move(15, R), Release(45)},
     {"A"}, 0},
    {"EqualLengthsGoToTheLowestIndex",
     {{{U}, "u0"}, {{U}, "u1"}, {{L}, "l2"}, {{R}, "r3"}, {{U}, "u4"}, {{R}, "r5"}},
     {Move(15, R), Release(45)},
     {"r3"}, 3},
    {"ARepeatedDirectionKeepsAPartialMatch",
     {{{U, R}, "up right"}},
     {Move(15, U), Move(35, U), Move(55, R), Release(75)},
     {"up right"}, 0},
    {"AStepMatchingNeitherStepResetsTheMatch",
     {{{U, R}, "up right"}},
     {Move(15, U), Move(35, L), Move(55, R), Release(75)},
     {}},
    {"AResetStepIsAtOnceTriedAsTheFirstStep",
     {{{R, U, L}, "right up left"}},
     {Move(15, R), Move(35, U), Move(55, R), Move(75, U), Move(95, L), Release(115)},
     {"right up left"}, 0},
    {"AGestureLeftByTheLastMoveFiresNothing",
     {{{U}, "up"}},
     {Move(15, U), Move(35, L), Release(55)},
     {}},
    {"TheSlotAfterTheLastStepNeverWrittenKeepsARightwardMove",
     {{{U}, "up"}},
     {Move(15, U), Move(35, R), Release(55)},
     {"up"}, 0},
    {"TheSlotAfterTheLastStepKeepsTheDirectionLeftThere",
     {{{U}, "up", L}},
     {Move(15, U), Move(35, L), Release(55)},
     {"up"}, 0},
    {"ADirectionLeftAfterTheLastStepNoLongerKeepsARightwardMove",
     {{{U}, "up", L}},
     {Move(15, U), Move(35, R), Release(55)},
     {}},
    {"AGestureOfHundredAndOneStepsStaysCompleteWhileStepsRepeat",
     HundredAndOneRightSteps(), RightMoves(model::MaxSteps + 2, 2000),
     {"long"}, 0},
    {"ACompleteGestureWithoutCommandBlocksAShorterOne",
     {{{R}, "right"}, {{R, R}, ""}},
     {Move(15, R), Move(35, R), Release(55)},
     {}},
    {"AnEmptyTableStopsOnTheRelease",
     {},
     {Move(15, R), Release(35)},
     {}},
    {"AClickOnButton1StopsTheRunAndTheLaterReleaseDoesNothing",
     {{{R}, "right"}},
     {Move(15, R), UserClick(35), Release(55)},
     {}},
    {"ANewPressStartsANestedRunWithFreshCounters",
     {{{R, D}, "right down"}, {{D}, "down"}},
     {Move(15, R), Press(35), Move(55, D), Release(75)},
     {"down"}, 1},
    {"WithoutTheNewPressTheWholePathCounts",
     {{{R, D}, "right down"}, {{D}, "down"}},
     {Move(15, R), Move(55, D), Release(75)},
     {"right down"}, 0},
    {"TheReleaseIsActedOnAtTheNextPollWhichReadsTheCursorOnceMore",
     {{{R, D}, "right down"}},
     // Both after the poll at 100: the release ends the wait, and the poll at 105 sees the move.
     {Move(15, R), Move(104, D), Release(105)},
     {"right down"}, 0, 105},
    {"AGestureAddedDuringTheRunTakesPart",
     {{{U}, "up"}},
     {Grow(5, {{R}, "added"}), Move(15, R), Release(35)},
     {"added"}, 1},
    {"AReleaseBeforeTheRunFiresNoGestureWithoutStepsAtTheFirstPoll",
     {{{R}, "right"}, {{}, "empty"}},
     {},
     {}, -1, {}, true},
    {"AReleaseBeforeTheRunEndsItAtTheFirstPoll",
     {{{R}, "right"}},
     {},
     {}, -1, {}, true},
    // A recording started from Button2 inside a run ends both loops with its Esc.
    {"ARecordingInsideTheRunLeavesItStopped",
     {{{R}, "right"}},
     {Record(15, 45)},
     {}},
};

class RecognizerScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(RecognizerScenario, Runs) {
  const Scenario& scenario = GetParam();
  testing::RecognitionRig rig;
  for (const Gesture& gesture : scenario.gestures) rig.AddGesture(gesture.steps, gesture.command);
  for (std::size_t row = 0; row < scenario.gestures.size(); ++row) {
    const Gesture& gesture = scenario.gestures[row];
    if (gesture.slotAfter) rig.table.Rows[row].Directions[gesture.steps.size()] = *gesture.slotAfter;
  }

  Point cursor{400, 300};
  rig.desktop.Cursor().At(0, cursor);
  for (const Event& event : scenario.script) {
    switch (event.kind) {
      case Event::Move:
        cursor = {cursor.x + event.delta.x, cursor.y + event.delta.y};
        rig.desktop.Cursor().At(event.time, cursor);
        break;
      case Event::Release:
        rig.desktop.At(event.time, [&rig] {
          if (!rig.context.flags.Idle) rig.context.flags.TriggerReleased = true;
        });
        break;
      case Event::Press:
        rig.desktop.At(event.time, [&rig] {
          rig.context.flags.Idle = true;
          rig.desktop.ProcessMessages();
          rig.button1.Click();
        });
        break;
      case Event::UserClick:
        rig.desktop.At(event.time, [&rig] { rig.button1.UserClicked(); });
        break;
      case Event::Recording:
        rig.desktop.At(event.time, [&rig, until = event.until] {
          rig.button1.SetEnabled(false);
          rig.context.flags.Idle = false;
          while (rig.desktop.Now() < until) {
            rig.desktop.ProcessMessages();
            rig.desktop.Sleep(1);
          }
          rig.context.flags.Idle = true;
          rig.button1.SetEnabled(true);
        });
        break;
      case Event::AddGesture:
        rig.desktop.At(event.time, [&rig, gesture = event.gesture] {
          rig.AddGesture(gesture.steps, gesture.command);
        });
        break;
    }
  }
  bool gaveUp = false;
  rig.desktop.At(60'000, [&] {
    gaveUp = true;
    rig.context.flags.Idle = true;
  });
  rig.context.flags.TriggerReleased = scenario.releasedBeforeTheRun;

  rig.button1.UserClicked();

  ASSERT_FALSE(gaveUp) << "the run never ended";
  std::vector<std::string> launched;
  for (const auto& call : rig.desktop.CallsNamed("ShellExecute")) launched.push_back(call.args[2].Text());
  EXPECT_EQ(launched, scenario.launched);
  EXPECT_EQ(rig.list1.ItemIndex(), scenario.selected);
  EXPECT_EQ(rig.list2.ItemIndex(), scenario.selected);
  if (scenario.firedAt) {
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(rig.desktop.CallsNamed("ShellExecute")[0].time, *scenario.firedAt);
  }

  // The fired row is drawn once, after it was selected.
  std::vector<std::string> drawn;
  for (const std::string& entry : rig.Trace())
    if (entry.starts_with("DrawGesture")) drawn.push_back(entry);
  EXPECT_EQ(drawn, launched.empty() ? std::vector<std::string>{}
                                    : std::vector<std::string>{"DrawGesture(" + std::to_string(scenario.selected) + ")"});

  // Stopped: Idle, the flag consumed, the caption and icon of the stopped state, every counter
  // cleared, and the anchor where the cursor was at the stop.
  EXPECT_TRUE(rig.context.flags.Idle);
  EXPECT_FALSE(rig.context.flags.TriggerReleased);
  EXPECT_EQ(rig.button1.Caption(), "Start");
  EXPECT_EQ(rig.Trace().back(), "TrayIcon(" + std::to_string(kMainIcon) + ")");
  for (std::int32_t gesture = 0; gesture < rig.table.GestureCount; ++gesture)
    EXPECT_EQ(rig.recognizer.Progress().ProgressCounter[static_cast<std::size_t>(gesture)], 0) << gesture;
  EXPECT_EQ(rig.recognizer.AnchorPoint, cursor);
}

INSTANTIATE_TEST_SUITE_P(Paths, RecognizerScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::recognition
