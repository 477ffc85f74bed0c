// The hook library's once-a-second check as a table: each case is a run of checks, what was
// gathered at each, and which hooks each check has installed again.
#include "kelvo/hook_health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {
namespace {

using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmRButtonDown;
using winapi::WmRButtonUp;

struct HealthStep {
  HealthSample sample;
  HealthDecision decision = {};
  bool resumeBefore = false;   // the system's resume notice came before this check
  bool reinstalled = true;     // the hooks the decision names could be installed again
};

struct HealthCase {
  std::string name;
  std::vector<HealthStep> steps;
};

// A check at `now` with both hooks in place: the system last took input at `lastInput`, a hook
// was last called (or the hooks installed) at `hooksCalled`.
HealthSample Input(std::uint32_t now, std::uint32_t lastInput, std::uint32_t hooksCalled) {
  return {now, true, true, lastInput, hooksCalled, false, false};
}
// A check where only Shift and the keyboard hook tell: no input unseen.
HealthSample Keys(bool shiftDown, bool keySeen = false) {
  return {10000, true, true, 9000, 9000, shiftDown, keySeen};
}
HealthSample MouseHookRemoved(HealthSample sample) {
  sample.allInputHooked = false;
  return sample;
}
HealthSample LastInputUnreadable(HealthSample sample) {
  sample.lastInputKnown = false;
  return sample;
}

constexpr HealthDecision kKeyboard{false, true};
constexpr HealthDecision kBoth{true, true};

const std::vector<HealthCase> kHealthCases = {
    {"InputAHookWasCalledForIsHealthy", {{Input(10000, 9000, 9000)}, {Input(11000, 10900, 10901)}}},
    {"InputNoHookWasCalledForReinstallsBoth", {{Input(10000, 9400, 9000), kBoth}}},
    {"TheFirstCheckJudgesToo", {{Input(10000, 9000, 2000), kBoth}}},
    {"UnseenInputWithinTheGraceWaitsForItsHookCall",
     {{Input(10000, 9600, 9000)}, {Input(11000, 9600, 9000), kBoth}}},
    {"AHookCallThatCameLateWithinTheGraceIsHealthy",
     {{Input(10000, 9600, 9000)}, {Input(11000, 9600, 9610)}}},
    {"InputJustAtTheGraceCounts", {{Input(10000, 9500, 9000), kBoth}}},
    // The recorder, the replay or any other program moving the cursor by SetCursorPos: the
    // system's last input stays where it was, whatever the cursor does, and no hook is called.
    {"CursorMovesByProgramsTakeNoInputAndReinstallNothing",
     {{Input(10000, 5000, 5000)}, {Input(11000, 5000, 5000)}, {Input(12000, 5000, 5000)},
      {Input(13000, 5000, 5000)}, {Input(14000, 5000, 5000)}, {Input(15000, 5000, 5000)}}},
    {"AnInstallAfterTheInputCountsAsSeen", {{Input(10000, 9000, 9500)}}},
    {"TheNextUnseenInputAfterAReinstallReinstallsAgain",
     {{Input(10000, 9000, 8000), kBoth}, {Input(11000, 9000, 10000)}, {Input(12000, 11200, 10000), kBoth}}},
    {"WithTheMouseHookRemovedMouseInputIsNoHooksToSee",
     {{MouseHookRemoved(Input(10000, 9000, 2000))}, {MouseHookRemoved(Input(11000, 10000, 2000))}}},
    {"AnUnreadableLastInputSaysNothing", {{LastInputUnreadable(Input(10000, 9000, 2000))}}},
    {"UnseenInputAcrossTheTickCountsWrap", {{Input(0x00000100, 0xFFFFFE00, 0xFFFFF000), kBoth}}},
    {"SeenInputAcrossTheTickCountsWrap", {{Input(0x00000300, 0xFFFFFE00, 0x00000010)}}},
    {"AShiftPressTheKeyboardHookSawIsHealthy", {{Keys(false)}, {Keys(true, true)}}},
    {"AShiftPressUnseenReinstallsTheKeyboardHook", {{Keys(false)}, {Keys(true), kKeyboard}}},
    {"AShiftReleaseUnseenToo", {{Keys(true)}, {Keys(false), kKeyboard}}},
    {"ShiftHeldThroughTwoChecksSaysNothing", {{Keys(true)}, {Keys(true)}}},
    {"AResumeReinstallsBoth", {{Keys(false)}, {Keys(false), kBoth, true}, {Keys(false)}}},
    {"AResumeReinstallsBothEvenAtTheFirstCheck", {{Keys(false), kBoth, true}, {Keys(false)}}},
    // At a wake-up the lock screen has the input: nothing can be read, the notice still acts.
    {"AResumeIsActedOnWhenNothingCanBeRead",
     {{LastInputUnreadable(Input(10000, 0, 9000)), kBoth, true}, {Keys(false)}}},
    {"AResumeIsKeptUntilTheHooksAreInstalledAgain",
     {{Keys(false), kBoth, true, false}, {Keys(false), kBoth, false, false}, {Keys(false), kBoth},
      {Keys(false)}}},
};

class HealthRules : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthRules, EachCheckReinstallsWhatHasStoppedWorking) {
  HookHealth health;
  const auto& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].resumeBefore) health.NoteResume();
    const HealthDecision decision = health.Check(steps[i].sample);
    EXPECT_EQ(decision, steps[i].decision) << "check " << i;
    if (decision != HealthDecision{}) health.Reinstalled(steps[i].reinstalled);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HealthRules, ::testing::ValuesIn(kHealthCases),
                         [](const auto& info) { return info.param.name; });

TEST(HookHealth, AfterForgetShiftsStateBeforeSaysNothing) {
  HookHealth health;
  health.Check(Keys(false));
  health.Forget();
  EXPECT_EQ(health.Check(Keys(true)), HealthDecision{});
  EXPECT_EQ(health.Check(Keys(false)), kKeyboard);
}

}  // namespace
}  // namespace ostrel::kelvo
