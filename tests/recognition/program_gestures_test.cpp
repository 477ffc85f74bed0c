// Gestures that belong to one program: which take part in a run, from the program of the window
// under the start point, and which fires. One scenario per row: the gestures with their programs,
// the program under the start point (none: no window, or one whose process cannot be read), the
// path drawn, and what fired.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "recognition_rig.h"

namespace ostrel::recognition {
namespace {

using platform::Point;

constexpr model::Direction R = 0, D = 270;

struct ProgramGesture {
  std::vector<model::Direction> steps;
  std::string command;
  std::string program;  // empty: every program
};

struct ProgramScenario {
  const char* name;
  std::vector<ProgramGesture> gestures;
  std::optional<std::string> programUnderStart;
  std::vector<model::Direction> path;
  std::vector<std::string> launched;
  friend void PrintTo(const ProgramScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

const ProgramScenario kProgramScenarios[] = {
    {"AProgramsGestureWinsOverOneForEveryProgramOfTheSameLength",
     {{{R}, "everywhere", ""}, {{R}, "in notepad", "notepad.exe"}},
     "notepad.exe", {R}, {"in notepad"}},
    {"TheGestureForEveryProgramFiresOverAnotherProgram",
     {{{R}, "everywhere", ""}, {{R}, "in notepad", "notepad.exe"}},
     "calc.exe", {R}, {"everywhere"}},
    {"ProgramNamesCompareWithoutRegardToCase",
     {{{R}, "everywhere", ""}, {{R}, "in notepad", "NotePad.EXE"}},
     "notepad.exe", {R}, {"in notepad"}},
    {"ALongerGestureForEveryProgramWinsOverAShorterOneOfTheProgram",
     {{{R}, "in notepad", "notepad.exe"}, {{R, D}, "everywhere", ""}},
     "notepad.exe", {R, D}, {"everywhere"}},
    {"AnotherProgramsGestureNeverFires",
     {{{R, D}, "in calc", "calc.exe"}, {{D}, "everywhere", ""}},
     "notepad.exe", {R, D}, {"everywhere"}},
    {"AnotherProgramsGestureAloneFiresNothing",
     {{{R}, "in calc", "calc.exe"}},
     "notepad.exe", {R}, {}},
    {"OverAWindowWhoseProgramCannotBeReadOnlyGesturesForEveryProgramTakePart",
     {{{R}, "in notepad", "notepad.exe"}, {{R}, "everywhere", ""}},
     std::nullopt, {R}, {"everywhere"}},
    {"AmongGesturesOfTheProgramTheLowestRowWins",
     {{{R}, "everywhere", ""}, {{R}, "first of notepad", "notepad.exe"}, {{R}, "second of notepad", "notepad.exe"}},
     "notepad.exe", {R}, {"first of notepad"}},
};

class ProgramGestureScenario : public ::testing::TestWithParam<ProgramScenario> {};

TEST_P(ProgramGestureScenario, FiresTheGestureOfTheProgramUnderTheStartPoint) {
  const ProgramScenario& scenario = GetParam();
  testing::RecognitionRig rig;
  for (std::size_t row = 0; row < scenario.gestures.size(); ++row) {
    rig.AddGesture(scenario.gestures[row].steps, scenario.gestures[row].command);
    rig.table.Rows[row].Program = scenario.gestures[row].program;
  }
  Point cursor{400, 300};
  if (scenario.programUnderStart)
    rig.desktop.facts.programAreas.push_back({{390, 290, 410, 310}, *scenario.programUnderStart});
  // The path leaves the start window at once: only the start point's window counts.
  rig.desktop.facts.programAreas.push_back({{0, 0, 1024, 768}, "explorer.exe"});
  rig.desktop.Cursor().At(0, cursor);
  platform::sim::Milliseconds time = 15;
  for (const model::Direction step : scenario.path) {
    cursor = step == R ? Point{cursor.x + 30, cursor.y} : Point{cursor.x, cursor.y + 30};
    rig.desktop.Cursor().At(time, cursor);
    time += 20;
  }
  rig.desktop.At(time, [&rig] { rig.context.flags.TriggerReleased = true; });

  rig.button1.UserClicked();

  std::vector<std::string> launched;
  for (const auto& call : rig.desktop.CallsNamed("ShellExecute")) launched.push_back(call.args[2].Text());
  EXPECT_EQ(launched, scenario.launched);
  EXPECT_TRUE(rig.context.flags.Idle);
  // Read once, at the start of the run, never in its polls.
  EXPECT_EQ(rig.desktop.ProgramAsks(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Choices, ProgramGestureScenario, ::testing::ValuesIn(kProgramScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramGestureTest, ATableWhereNoGestureNamesAProgramNeverAsksForOne) {
  testing::RecognitionRig rig;
  rig.AddGesture({R}, "right");
  rig.desktop.Cursor().At(0, {400, 300}).At(15, {430, 300});
  rig.desktop.At(35, [&rig] { rig.context.flags.TriggerReleased = true; });

  rig.button1.UserClicked();

  ASSERT_EQ(rig.desktop.CallsNamed("ShellExecute").size(), 1u);
  EXPECT_EQ(rig.desktop.ProgramAsks(), 0u);
}

}  // namespace
}  // namespace ostrel::recognition
