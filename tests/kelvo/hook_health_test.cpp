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
};

struct HealthCase {
  std::string name;
  std::vector<HealthStep> steps;
};

// Samples: the cursor, Shift, then what the hooks saw and whether the system resumed.
HealthSample At(std::int32_t x, std::int32_t y, bool shiftDown = false, bool mouseSeen = false,
                bool keySeen = false, bool resumed = false) {
  return {x, y, shiftDown, mouseSeen, keySeen, resumed};
}

constexpr HealthDecision kMouse{true, false};
constexpr HealthDecision kKeyboard{false, true};
constexpr HealthDecision kBoth{true, true};

const std::vector<HealthCase> kHealthCases = {
    {"TheFirstCheckOnlyRemembers", {{At(100, 100)}, {At(100, 100)}}},
    {"AMoveTheMouseHookSawIsHealthy", {{At(100, 100)}, {At(300, 120, false, true)}}},
    {"AMoveTheMouseHookDidNotSeeReinstallsIt", {{At(100, 100)}, {At(300, 120), kMouse}}},
    {"ACursorAtRestSaysNothing", {{At(100, 100)}, {At(100, 100)}, {At(100, 100)}}},
    {"AOnePixelMoveUnseenIsEnough", {{At(100, 100)}, {At(101, 100), kMouse}}},
    {"TheNextCheckComparesWithTheLastOne",
     {{At(100, 100)}, {At(300, 100), kMouse}, {At(300, 100)}, {At(310, 100), kMouse}}},
    {"AShiftPressTheKeyboardHookSawIsHealthy", {{At(5, 5)}, {At(5, 5, true, false, true)}}},
    {"AShiftPressUnseenReinstallsTheKeyboardHook", {{At(5, 5)}, {At(5, 5, true), kKeyboard}}},
    {"AShiftReleaseUnseenToo", {{At(5, 5, true)}, {At(5, 5, false), kKeyboard}}},
    {"ShiftHeldThroughTwoChecksSaysNothing", {{At(5, 5, true)}, {At(5, 5, true)}}},
    {"BothDeadAtOnce", {{At(5, 5)}, {At(50, 5, true), kBoth}}},
    {"AResumeReinstallsBothEvenAtTheFirstCheck",
     {{At(5, 5, false, false, false, true), kBoth}, {At(5, 5)}}},
    {"AResumeReinstallsBothWhateverTheHooksSaw",
     {{At(5, 5)}, {At(5, 5, false, true, true, true), kBoth}}},
};

class HealthRules : public ::testing::TestWithParam<HealthCase> {};

TEST_P(HealthRules, EachCheckReinstallsWhatHasStoppedWorking) {
  HookHealth health;
  const auto& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(health.Check(steps[i].sample), steps[i].decision) << "check " << i;
}

INSTANTIATE_TEST_SUITE_P(Table, HealthRules, ::testing::ValuesIn(kHealthCases),
                         [](const auto& info) { return info.param.name; });

TEST(HookHealth, AfterForgetTheNextCheckOnlyRemembers) {
  HookHealth health;
  health.Check(At(100, 100));
  health.Forget();
  EXPECT_EQ(health.Check(At(400, 400, true)), HealthDecision{});
  EXPECT_EQ(health.Check(At(500, 400, true)), kMouse);
}

struct LostReleaseCase {
  std::string name;
  std::uint32_t press;       // swallowed before the reinstall; 0 none
  bool buttonDown;           // the held button is down after the reinstall
  std::vector<std::uintptr_t> reports;
  std::uint8_t heldAfter;
};

const std::vector<LostReleaseCase> kLostReleases = {
    {"AMiddlePressWhoseReleaseWasLostGetsItsRelease", WmMButtonDown, false, {WmMButtonUp}, 0},
    {"ALeftPressToo", WmLButtonDown, false, {WmLButtonUp}, 0},
    {"ARightPressToo", WmRButtonDown, false, {WmRButtonUp}, 0},
    {"AButtonStillDownKeepsItsPressForTheNewHook", WmMButtonDown, true, {}, 2},
    {"NoPressNoReport", 0, false, {}, 0},
};

class LostReleases : public ::testing::TestWithParam<LostReleaseCase> {};

TEST_P(LostReleases, APressInProgressIsStillFollowedByItsRelease) {
  const LostReleaseCase& c = GetParam();
  constexpr BlockView kBlock{true, 0};
  MousePolicy policy;
  if (c.press != 0) {
    const BlockView block{true, ButtonOf(c.press)};
    ASSERT_TRUE(policy.Decide({c.press, 100, 100, false}, block).swallow);
  }
  const Decision decision = ReleaseLostWithTheHook(policy, c.buttonDown);
  std::vector<std::uintptr_t> reports;
  for (std::size_t i = 0; i < decision.count; ++i) reports.push_back(decision.reports[i].code);
  EXPECT_EQ(reports, c.reports);
  EXPECT_EQ(policy.HeldButton(), c.heldAfter);
  // Whatever the new hook sees next, a release it reports has a press the program heard of.
  if (c.heldAfter == 0) {
    EXPECT_EQ(policy.Decide({WmMButtonUp, 100, 100, false}, kBlock).count, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LostReleases, ::testing::ValuesIn(kLostReleases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::kelvo
