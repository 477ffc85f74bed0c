// The hook library's decisions as tables: each case is a run of events with the shared block's
// state at each one, and what the library must do with every event.
#include "kelvo/hook_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_numbers.h"

namespace ostrel::kelvo {
namespace {

using winapi::VkLControl;
using winapi::VkLShift;
using winapi::VkRShift;
using winapi::VkShift;
using winapi::WmKeyDown;
using winapi::WmKeyUp;
using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmMouseMove;
using winapi::WmMouseWheel;
using winapi::WmRButtonDown;
using winapi::WmRButtonUp;
using winapi::WmSysKeyDown;
using winapi::WmSysKeyUp;

// The first value says whether the program has a main window to report to, the second names the
// trigger button: 1 left, 2 middle, 3 right and 0 for none.
constexpr BlockView kMiddle{true, 2};
constexpr BlockView kLeft{true, 1};
constexpr BlockView kRight{true, 3};
constexpr BlockView kNoButton{true, 0};
// The trigger is still set to the middle button here, so a case using this view shows that a
// missing window alone is enough to let a press through.
constexpr BlockView kNoWindow{false, 2};

// One event, the block as the library would read it at that moment, and the decision expected. The
// defaults describe an event that passes: not swallowed, nothing reported. The block is given per
// step because it can change between a press and its release.
struct MouseStep {
  MouseEvent event;
  BlockView block = kMiddle;
  bool swallow = false;
  // The codes expected, in the order they are to be reported: a release comes before the replay
  // request that belongs to it.
  std::vector<std::uintptr_t> reports{};
};

// The steps of a case go through a single policy in order, so a step may depend on the press that
// an earlier one left held.
struct MouseCase {
  std::string name;
  std::vector<MouseStep> steps;
};

// The last value given marks an event as injected; the field after it, for a pointer over a
// program left alone, keeps its default.
MouseEvent Physical(std::uint32_t message, std::int32_t x, std::int32_t y) {
  return {message, x, y, false};
}
// An injected event passes whatever the block says. The one effect it can have is on a held press,
// when it presses the same button and the hand-over count has changed since that press.
MouseEvent Injected(std::uint32_t message, std::int32_t x, std::int32_t y) {
  return {message, x, y, true};
}

// Only presses are built with this mark. The release that follows is an ordinary Physical one,
// perhaps far away, and must still pass, because the choice made at the press holds for the whole
// click.
MouseEvent OverExcluded(std::uint32_t message, std::int32_t x, std::int32_t y) {
  return {message, x, y, false, true};
}
// The block after the program counted a hand-over, once and twice.
constexpr BlockView kMiddleHandedOnce{true, 2, 1};
// The count matters only against its value at the physical press. A press taken at 1 stays the
// trigger's while an injected press also shows 1, and is given up when an injected press of that
// button shows 2.
constexpr BlockView kMiddleHandedTwice{true, 2, 2};

// Copies only the first decision.count entries, in order. It also checks on the way that a button
// report has zero flags, so a stray value there fails the test that called it without stopping it.
std::vector<std::uintptr_t> Codes(const Decision& decision) {
  std::vector<std::uintptr_t> codes;
  for (std::size_t i = 0; i < decision.count; ++i) {
    codes.push_back(decision.reports[i].code);
    EXPECT_EQ(decision.reports[i].flags, 0) << "button reports carry no lParam";
  }
  return codes;
}

// A release asks for a replay only if the pointer has stayed within 20 pixels of the press,
// measured in a straight line. From (100, 100), a release at (112, 116) is 12 and 16 away: 144 +
// 256 = 400, exactly 20, still a click. At (113, 116) it is 169 + 256 = 425, no click. Moves count
// as well: one to x = 125 rules out the replay even if the release is back at 100. A second press
// measures afresh: pressed at 300 and released at 305, it is 5 away and replayed.
const std::vector<MouseCase> kMouseCases = {
    {"MiddleClickIsReportedSwallowedAndReplayed",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMouseMove, 104, 103), kMiddle, false, {}},
      {Physical(WmMButtonUp, 105, 103), kMiddle, true, {WmMButtonUp, ReplayMiddle}}}},
    {"LeftAndRightTriggersReplayTheirOwnButton",
     {{Physical(WmLButtonDown, 10, 10), kLeft, true, {WmLButtonDown}},
      {Physical(WmLButtonUp, 10, 10), kLeft, true, {WmLButtonUp, ReplayLeft}},
      {Physical(WmRButtonDown, 10, 10), kRight, true, {WmRButtonDown}},
      {Physical(WmRButtonUp, 10, 10), kRight, true, {WmRButtonUp, ReplayRight}}}},
    {"ADrawnGestureIsNotReplayed",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMouseMove, 130, 100), kMiddle, false, {}},
      {Physical(WmMouseMove, 160, 100), kMiddle, false, {}},
      {Physical(WmMButtonUp, 160, 100), kMiddle, true, {WmMButtonUp}}}},
    {"AGestureThatComesBackToItsStartIsNotReplayed",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMouseMove, 125, 100), kMiddle, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddle, true, {WmMButtonUp}}}},
    {"TwentyPixelsAwayIsStillAClick",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 112, 116), kMiddle, true, {WmMButtonUp, ReplayMiddle}},
      {Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 80, 100), kMiddle, true, {WmMButtonUp, ReplayMiddle}}}},
    {"TwentyOnePixelsAwayIsNoClick",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 121, 100), kMiddle, true, {WmMButtonUp}},
      {Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 113, 116), kMiddle, true, {WmMButtonUp}}}},
    {"OtherButtonsAndTheWheelPass",
     {{Physical(WmLButtonDown, 5, 5), kMiddle, false, {}},
      {Physical(WmLButtonUp, 5, 5), kMiddle, false, {}},
      {Physical(WmRButtonDown, 5, 5), kMiddle, false, {}},
      {Physical(WmRButtonUp, 5, 5), kMiddle, false, {}},
      {Physical(WmMouseWheel, 5, 5), kMiddle, false, {}}}},
    {"NoTriggerButtonPassesEverything",
     {{Physical(WmMButtonDown, 100, 100), kNoButton, false, {}},
      {Physical(WmMButtonUp, 100, 100), kNoButton, false, {}},
      {Physical(WmLButtonDown, 100, 100), kNoButton, false, {}}}},
    {"NoMainWindowPassesEverything",
     {{Physical(WmMButtonDown, 100, 100), kNoWindow, false, {}},
      {Physical(WmMButtonUp, 100, 100), kNoWindow, false, {}}}},
    {"InjectedClicksPassEvenWithTheTriggerBackInTheBlock",
     {{Injected(WmMButtonDown, 100, 100), kMiddle, false, {}},
      {Injected(WmMButtonUp, 100, 100), kMiddle, false, {}},
      {Injected(WmMButtonDown, 100, 100), kNoButton, false, {}},
      {Injected(WmMButtonUp, 100, 100), kNoButton, false, {}}}},
    {"AReplayInjectedDuringTheNextPressLeavesThatPressAlone",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Injected(WmMButtonDown, 100, 100), kMiddle, false, {}},
      {Injected(WmMButtonUp, 100, 100), kMiddle, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddle, true, {WmMButtonUp, ReplayMiddle}}}},
    {"AReleaseWhosePressWasPassedOnPassesToo",
     {{Physical(WmMButtonUp, 100, 100), kMiddle, false, {}},
      {Physical(WmMButtonDown, 100, 100), kNoButton, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddle, false, {}}}},
    // The program holds no button in the block while it replays a click, and a press reported
    // before that may start a run meanwhile: its release must still end the run.
    {"AReleaseWhosePressWasSwallowedIsSwallowedAndReportedWhateverTheBlockSays",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 100, 100), kNoButton, true, {WmMButtonUp, ReplayMiddle}},
      {Physical(WmMButtonUp, 100, 100), kMiddle, false, {}}}},
    {"ADrawnReleaseWithTheBlockChangedToAnotherButtonIsStillTheTriggers",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMouseMove, 160, 100), kNoButton, false, {}},
      {Physical(WmMButtonUp, 160, 100), kLeft, true, {WmMButtonUp}}}},
    {"APressHandedToTheWindowLetsItsReleaseThrough",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Injected(WmMButtonDown, 100, 100), kMiddleHandedOnce, false, {}},
      {Physical(WmMouseMove, 300, 100), kMiddleHandedOnce, false, {}},
      {Physical(WmMButtonUp, 300, 100), kMiddleHandedOnce, false, {}},
      // The next press is the trigger's again, and so is a replay injected while it is held.
      {Physical(WmMButtonDown, 100, 100), kMiddleHandedOnce, true, {WmMButtonDown}},
      {Injected(WmMButtonDown, 100, 100), kMiddleHandedOnce, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddleHandedOnce, true, {WmMButtonUp, ReplayMiddle}},
      {Physical(WmMButtonDown, 100, 100), kMiddleHandedOnce, true, {WmMButtonDown}},
      {Injected(WmMButtonDown, 100, 100), kMiddleHandedTwice, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddleHandedTwice, false, {}}}},
    {"AHandOverOfAnotherButtonLeavesThePressAlone",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Injected(WmLButtonDown, 100, 100), kMiddleHandedOnce, false, {}},
      {Physical(WmMButtonUp, 100, 100), kMiddleHandedOnce, true, {WmMButtonUp, ReplayMiddle}}}},
    {"APressOverAProgramLeftAloneAndItsReleasePassUnreported",
     {{OverExcluded(WmMButtonDown, 100, 100), kMiddle, false, {}},
      {Physical(WmMouseMove, 300, 100), kMiddle, false, {}},
      {Physical(WmMButtonUp, 300, 100), kMiddle, false, {}},
      {Physical(WmMButtonDown, 300, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 300, 100), kMiddle, true, {WmMButtonUp, ReplayMiddle}}}},
    {"ASecondPressWithoutARelease",
     {{Physical(WmMButtonDown, 100, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMouseMove, 300, 100), kMiddle, false, {}},
      {Physical(WmMButtonDown, 300, 100), kMiddle, true, {WmMButtonDown}},
      {Physical(WmMButtonUp, 305, 100), kMiddle, true, {WmMButtonUp, ReplayMiddle}}}},
};

// The fixture holds nothing; it only ties the table to the test body, so that a row runs and fails
// as a test of its own.
class MouseRules : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseRules, EachEventGetsItsDecision) {
  // One policy for the whole case, made anew for the next one: the held press, its position and
  // its hand-over count must last from step to step but not leak between rows.
  MousePolicy policy;
  const auto& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const MouseStep& step = steps[i];
    const Decision decision = policy.Decide(step.event, step.block);
    EXPECT_EQ(decision.swallow, step.swallow) << "event " << i;
    EXPECT_EQ(Codes(decision), step.reports) << "event " << i;
  }
}

// The case name becomes part of the test's name, so names in the table must be unique and made of
// letters, digits and underscores only, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Table, MouseRules, ::testing::ValuesIn(kMouseCases),
                         [](const auto& info) { return info.param.name; });

// An empty Decision means not swallowed and no reports. Both calls drop the held press, so its
// release is treated like one whose press had been passed on.
TEST(MousePolicy, AForgottenOrResetPressLetsItsReleasePass) {
  MousePolicy forgotten;
  forgotten.Decide(Physical(WmMButtonDown, 1, 1), kMiddle);
  forgotten.ForgetPress();
  EXPECT_EQ(forgotten.Decide(Physical(WmMButtonUp, 1, 1), kMiddle), Decision{});

  MousePolicy reinstalled;
  reinstalled.Decide(Physical(WmMButtonDown, 1, 1), kMiddle);
  // The held button is given by the block's numbering, 2 for middle, not by its message number.
  EXPECT_EQ(reinstalled.HeldButton(), 2);
  reinstalled.Reset();
  EXPECT_EQ(reinstalled.Decide(Physical(WmMButtonUp, 1, 1), kMiddle), Decision{});
}

// Withdrawing is a state that lasts from Withdraw until the physical release of the held button.
// The press was swallowed, so letting the release through would give the window under the pointer
// a release without a press.
TEST(MousePolicy, AWithdrawnHookSwallowsOnlyTheHeldPresssReleaseAndReportsNothing) {
  MousePolicy policy;
  policy.Decide(Physical(WmMButtonDown, 100, 100), kMiddle);
  policy.Withdraw();
  EXPECT_TRUE(policy.Withdrawing());
  // The program took the button out of the block; other buttons and moves pass.
  EXPECT_EQ(policy.Decide(Physical(WmMouseMove, 104, 100), kNoButton), Decision{});
  EXPECT_EQ(policy.Decide(Physical(WmLButtonDown, 104, 100), kNoButton), Decision{});
  EXPECT_EQ(policy.Decide(Physical(WmLButtonUp, 104, 100), kNoButton), Decision{});
  // An injected release of the same button must not end the wait, or the physical one after it
  // would slip through.
  EXPECT_EQ(policy.Decide(Injected(WmMButtonUp, 104, 100), kNoButton), Decision{});
  // Near its press, which would replay a click: swallowed, and neither reported nor replayed.
  EXPECT_EQ(policy.Decide(Physical(WmMButtonUp, 104, 100), kNoButton), Decision{.swallow = true});
  // The swallowed release ends the withdrawal, so a further release, with no press held, passes
  // like any unmatched one.
  EXPECT_FALSE(policy.Withdrawing());
  EXPECT_EQ(policy.Decide(Physical(WmMButtonUp, 104, 100), kNoButton), Decision{});

  // With the trigger back in the block before the release, the release is still the withdrawn one.
  policy.Decide(Physical(WmMButtonDown, 100, 100), kMiddle);
  policy.Withdraw();
  // The block names the middle button again, which outside a withdrawal would get this release
  // reported; here it is swallowed in silence.
  EXPECT_EQ(policy.Decide(Physical(WmMButtonUp, 160, 100), kMiddle), Decision{.swallow = true});
  // The same policy goes back to normal work once the release is done: the next press is swallowed
  // and reported without a Reset.
  EXPECT_EQ(Codes(policy.Decide(Physical(WmMButtonDown, 100, 100), kMiddle)),
            std::vector<std::uintptr_t>{WmMButtonDown});

  MousePolicy idle;
  idle.Withdraw();
  EXPECT_FALSE(idle.Withdrawing()) << "nothing held, nothing to wait for";
}

// There is no swallow field because the keyboard side must let through what it sees; the test
// checks that for each step instead.
struct KeyStep {
  KeyEvent event;
  BlockView block = kMiddle;
  std::vector<std::uint32_t> flags{};  // one Shift report per entry, with these lParam bits
};

struct KeyCase {
  std::string name;
  std::vector<KeyStep> steps;
};

// The scan code goes into bits 16 to 23 of the lParam: 0x2A shifted left by 16, plus a repeat
// count of 1, gives 0x002A0001.
constexpr std::uint32_t kLeftShiftScan = 0x2A;
constexpr std::uint32_t kRightShiftScan = 0x36;

// The top bits follow the lParam of a Windows key message: 0x20000000 for Alt, 0x40000000 for a
// key already down, 0x80000000 for a release. A repeated press is thus 0x402A0001, a release
// 0xC02A0001 and a release with Alt 0xE02A0001. Whether a key was down is kept per virtual key:
// generic Shift pressed while right Shift is held starts without the 0x40000000 bit. It is also
// kept while there is no window, so the first press reported afterwards can already be a repeat.
const std::vector<KeyCase> kKeyCases = {
    {"LeftShiftPressRepeatAndRelease",
     {{{WmKeyDown, VkLShift, kLeftShiftScan}, kMiddle, {0x002A0001}},
      {{WmKeyDown, VkLShift, kLeftShiftScan}, kMiddle, {0x402A0001}},
      {{WmKeyUp, VkLShift, kLeftShiftScan}, kMiddle, {0xC02A0001}}}},
    {"RightAndGenericShift",
     {{{WmKeyDown, VkRShift, kRightShiftScan}, kMiddle, {0x00360001}},
      {{WmKeyDown, VkShift, kLeftShiftScan}, kMiddle, {0x002A0001}},
      {{WmKeyUp, VkRShift, kRightShiftScan}, kMiddle, {0xC0360001}},
      {{WmKeyUp, VkShift, kLeftShiftScan}, kMiddle, {0xC02A0001}}}},
    {"ShiftWithAltComesAsSystemKeys",
     {{{WmSysKeyDown, VkLShift, kLeftShiftScan, false, true}, kMiddle, {0x202A0001}},
      {{WmSysKeyUp, VkLShift, kLeftShiftScan, false, true}, kMiddle, {0xE02A0001}}}},
    {"ReportedWhateverTheTriggerButton",
     {{{WmKeyDown, VkLShift, kLeftShiftScan}, kNoButton, {0x002A0001}},
      {{WmKeyUp, VkLShift, kLeftShiftScan}, kNoButton, {0xC02A0001}}}},
    {"OtherKeysAreNotReported",
     {{{WmKeyDown, 0x41, 0x1E}, kMiddle, {}},
      {{WmKeyUp, 0x41, 0x1E}, kMiddle, {}},
      {{WmKeyDown, VkLControl, 0x1D}, kMiddle, {}}}},
    {"WithoutAWindowNothingIsReportedButTheKeyIsFollowed",
     {{{WmKeyDown, VkLShift, kLeftShiftScan}, kNoWindow, {}},
      {{WmKeyDown, VkLShift, kLeftShiftScan}, kMiddle, {0x402A0001}}}},
};

class KeyRules : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyRules, ShiftIsReportedAndNothingIsSwallowed) {
  // The policy remembers which Shift keys are down, so it has to live through all steps of a case
  // for the repeat bit to come out right.
  KeyPolicy policy;
  const auto& steps = GetParam().steps;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const KeyStep& step = steps[i];
    const Decision decision = policy.Decide(step.event, step.block);
    EXPECT_FALSE(decision.swallow) << "event " << i;
    // This has to be an ASSERT: the loop below indexes step.flags up to decision.count, and a
    // surplus report would read past the end of the vector.
    ASSERT_EQ(decision.count, step.flags.size()) << "event " << i;
    for (std::size_t r = 0; r < decision.count; ++r) {
      EXPECT_EQ(decision.reports[r].code, ShiftReport) << "event " << i;
      // The flags are signed and negative for a release, while the table holds unsigned values;
      // the cast compares the same 32 bits.
      EXPECT_EQ(static_cast<std::uint32_t>(decision.reports[r].flags), step.flags[r]) << "event " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, KeyRules, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return info.param.name; });

TEST(KeystrokeFlags, TheReleaseBitIsTheSignBitOfAThirtyTwoBitLParam) {
  // The two calls differ only in the last argument, the release. It sets bit 31, which makes the
  // value negative if it is built as a signed 32-bit number and positive if it is widened without
  // its sign.
  EXPECT_LT(KeystrokeFlags(kLeftShiftScan, false, false, true, true), 0);
  EXPECT_GT(KeystrokeFlags(kLeftShiftScan, false, false, true, false), 0);
  // The second argument marks an extended key and sets bit 24: 0x01000000 + 0x001C0000 + a repeat
  // count of 1 = 0x011C0001.
  EXPECT_EQ(KeystrokeFlags(0x1C, true, false, false, false), 0x011C0001);
}

}  // namespace
}  // namespace ostrel::kelvo
