// The trigger's three states (Off, On, Suspended) and every transition between them: the user's
// tick, Shift reports and the full-screen test of Timer2, with the hook calls each one makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge_rig.h"
#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"

namespace ostrel::trigger {
namespace {

using kelvo::ShiftReport;
using testing::BridgeRig;
using testing::kUserWindow;
using ::testing::ElementsAreArray;

using testing::kGameWindow;

// In TickedWhileSuspended the box and the flag are both set: UseMouse is ticked and the hook
// installed while Suspended is still true. A windowed tick then only clears the flag, without a
// second InstallHook().
enum class State { Off, On, Suspended, TickedWhileSuspended };
// A Shift press or release report comes with the key's state; ShiftUpUnreported is a release the
// hook library never saw (its report lost), and only the key's state tells.
enum class Event { UserTicks, UserClears, ShiftPress, ShiftRelease, ShiftUpUnreported, TickFullScreen, TickWindowed };
constexpr std::uint32_t kVkShift = 0x10;

std::intptr_t Keystroke(std::uint32_t flags) {
  return static_cast<std::intptr_t>(static_cast<std::int32_t>(flags));
}

// Reaches each state through the handlers and not by writing the flags, so the hook, the block and
// the flags are as a real sequence would leave them.
void Enter(BridgeRig& rig, State state) {
  rig.TurnOnMiddle();
  switch (state) {
    case State::Off: rig.UseMouse.SetChecked(false); break;
    case State::On: break;
    // The report comes without the key being put into keysDown. The next windowed tick therefore
    // finds Shift up and switches the trigger on, whereas after Event::ShiftPress the key stays
    // down and the same tick leaves it suspended.
    case State::Suspended: rig.Report(ShiftReport, Keystroke(0x002A0001)); break;
    case State::TickedWhileSuspended:
      rig.Report(ShiftReport, Keystroke(0x002A0001));
      rig.UseMouse.UserClicked();
      break;
  }
  rig.Forget();
}

void Raise(BridgeRig& rig, Event event) {
  switch (event) {
    case Event::UserTicks:
    // UserClicked toggles the box, so both events are the same call and the result depends on the
    // state it meets: a UserTicks raised while the box is ticked would clear it.
    case Event::UserClears: rig.UseMouse.UserClicked(); break;
    case Event::ShiftPress:
      // The key's state changes before the report is sent, and it lasts: ticks later in the row
      // still see Shift down until a ShiftRelease or ShiftUpUnreported takes it out.
      rig.desktop.facts.keysDown.insert(kVkShift);
      rig.Report(ShiftReport, Keystroke(0x002A0001));
      break;
    case Event::ShiftRelease:
      rig.desktop.facts.keysDown.erase(kVkShift);
      rig.Report(ShiftReport, Keystroke(0xC02A0001));
      break;
    case Event::ShiftUpUnreported: rig.desktop.facts.keysDown.erase(kVkShift); break;
    case Event::TickFullScreen:
      // This lasts beyond the event too: the game window stays in the foreground until a
      // TickWindowed changes it.
      rig.desktop.facts.foregroundWindow = kGameWindow;
      rig.bridge.Timer2Timer();
      break;
    case Event::TickWindowed:
      rig.desktop.facts.foregroundWindow = kUserWindow;
      rig.bridge.Timer2Timer();
      break;
  }
}

struct TransitionCase {
  const char* name;
  State from;
  std::vector<Event> events;
  // The calls of all the row's events in one list, with no marks between them. In
  // ShiftHeldThroughTimerTicksStaysSuspended the press gives the first pump and the
  // UnInstallHook(), and each of the two ticks adds one pump.
  std::vector<std::string> trace;
  bool useMouse;
  bool suspended;
  friend void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }
};

const std::string kPump = "pump";

// clang-format off
const TransitionCase kTransitions[] = {
    {"OffUserTicksOn", State::Off, {Event::UserTicks}, {"InstallHook()", kPump}, true, false},
    {"OnUserClearsOff", State::On, {Event::UserClears}, {"UnInstallHook()"}, false, false},
    {"OnShiftPressSuspends", State::On, {Event::ShiftPress}, {kPump, "UnInstallHook()"}, false, true},
    {"OnFullScreenSuspends", State::On, {Event::TickFullScreen}, {kPump, "UnInstallHook()"}, false, true},
    {"SuspendedShiftReleaseOn", State::Suspended, {Event::ShiftRelease},
     {kPump, "InstallHook()", kPump}, true, false},
    {"SuspendedWindowedTickOn", State::Suspended, {Event::TickWindowed},
     {kPump, "InstallHook()", kPump}, true, false},
    {"SuspendedFullScreenTickStays", State::Suspended, {Event::TickFullScreen}, {kPump}, false, true},
    {"SuspendedUserTicksStillSuspended", State::Suspended, {Event::UserTicks}, {"InstallHook()", kPump},
     true, true},
    {"TickedWhileSuspendedFullScreenTickSuspends", State::TickedWhileSuspended,
     {Event::TickFullScreen}, {kPump, "UnInstallHook()"}, false, true},
    {"TickedWhileSuspendedWindowedTickOnWithoutAnotherInstall", State::TickedWhileSuspended,
     {Event::TickWindowed}, {kPump}, true, false},
    // What changes nothing.
    {"OffFullScreenTickStaysOff", State::Off, {Event::TickFullScreen}, {kPump}, false, false},
    {"OffShiftStaysOff", State::Off, {Event::ShiftPress, Event::ShiftRelease}, {kPump, kPump}, false, false},
    {"OnWindowedTickStaysOn", State::On, {Event::TickWindowed}, {kPump}, true, false},
    // Shift held down: suspended through every tick, whether repeats come or not, until its release.
    {"ShiftHeldThroughTimerTicksStaysSuspended", State::On,
     {Event::ShiftPress, Event::TickWindowed, Event::TickWindowed}, {kPump, "UnInstallHook()", kPump, kPump},
     false, true},
    {"ShiftHeldThroughATickAndARepeatIsOnAtItsRelease", State::On,
     {Event::ShiftPress, Event::TickWindowed, Event::ShiftPress, Event::ShiftRelease},
     {kPump, "UnInstallHook()", kPump, kPump, kPump, "InstallHook()", kPump}, true, false},
    // A release the hook library missed: the next tick finds the key up.
    {"ShiftUpWithoutItsReportIsOnAtTheNextTick", State::On,
     {Event::ShiftPress, Event::ShiftUpUnreported, Event::TickWindowed},
     {kPump, "UnInstallHook()", kPump, "InstallHook()", kPump}, true, false},
    // A full-screen window gone while Shift is still down: Shift's suspension goes on.
    {"ShiftHeldAfterAFullScreenWindowStaysSuspended", State::On,
     {Event::ShiftPress, Event::TickFullScreen, Event::TickWindowed}, {kPump, "UnInstallHook()", kPump, kPump},
     false, true},
    // Shift released in front of a full-screen window: on until the next tick.
    {"ShiftReleasedWhileFullScreen", State::On,
     {Event::TickFullScreen, Event::ShiftRelease, Event::TickFullScreen},
     {kPump, "UnInstallHook()", kPump, "InstallHook()", kPump, kPump, "UnInstallHook()"}, false, true},
};
// clang-format on

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, LeadToTheirStateWithTheirHookCalls) {
  const TransitionCase& transition = GetParam();
  BridgeRig rig;
  // The tick events only change which window is in front, so the windows must be in place before
  // the first event is raised.
  rig.PlaceWindows();
  Enter(rig, transition.from);

  for (Event event : transition.events) Raise(rig, event);

  EXPECT_THAT(rig.Trace(), ElementsAreArray(transition.trace));
  EXPECT_EQ(rig.UseMouse.Checked(), transition.useMouse);
  EXPECT_EQ(rig.context.flags.Suspended, transition.suspended);
  // TurnOnMiddle selected the middle button, so a ticked box means 2 here, also in the row that
  // ends ticked and still suspended.
  EXPECT_EQ(rig.SharedTriggerButton(), transition.useMouse ? 2 : 0)
      << "the block names the button only while UseMouse is ticked";
}

INSTANTIATE_TEST_SUITE_P(Table, Transitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoredTrigger, UMStaysTrueOnceTickedWhateverClearsTheBox) {
  for (Event clear : {Event::UserClears, Event::ShiftPress, Event::TickFullScreen}) {
    BridgeRig rig;
    rig.desktop.facts.windowRects[kGameWindow] = {0, 0, 1024, 768};
    rig.desktop.facts.windowExStyles[kGameWindow] = winapi::WsExTopmost;
    // Only the block is created here; TurnOnMiddle would tick UseMouse and so store UM before the
    // check for (none).
    rig.bridge.CreateSharedBlock();
    EXPECT_EQ(rig.StoredValue("UM"), "(none)");
    rig.UseMouse.UserClicked();
    EXPECT_EQ(rig.StoredValue("UM"), "1");
    Raise(rig, clear);
    EXPECT_FALSE(rig.UseMouse.Checked());
    // The box is clear yet UM is still 1: the stored value records that the trigger was once
    // ticked, not whether it is on now.
    EXPECT_EQ(rig.StoredValue("UM"), "1") << static_cast<int>(clear);
  }
}

TEST(FullScreenTest, ANotQuiteFullScreenWindowLeavesTheTriggerOn) {
  // The first is one pixel short in height; the second starts at -4, -4 and is bigger than the
  // 1024 by 768 screen. Both windows are topmost, so only the rectangle keeps them from counting
  // as full-screen: being at least as big as the screen is not enough.
  const geometry::Rect nearly[] = {{0, 0, 1024, 767}, {-4, -4, 1028, 772}};
  for (const geometry::Rect& rect : nearly) {
    BridgeRig rig;
    rig.TurnOnMiddle();
    rig.desktop.facts.foregroundWindow = kGameWindow;
    rig.desktop.facts.windowRects[kGameWindow] = rect;
    rig.desktop.facts.windowExStyles[kGameWindow] = winapi::WsExTopmost;
    rig.bridge.Timer2Timer();
    EXPECT_TRUE(rig.UseMouse.Checked());
    EXPECT_FALSE(rig.context.flags.Suspended);
  }
  // A fresh rig for the other condition: the rectangle now matches the screen, and the lack of the
  // topmost style alone must keep the trigger on.
  BridgeRig rig;
  rig.TurnOnMiddle();
  rig.desktop.facts.foregroundWindow = kGameWindow;
  rig.desktop.facts.windowRects[kGameWindow] = {0, 0, 1024, 768};  // covers it, not topmost
  rig.bridge.Timer2Timer();
  EXPECT_TRUE(rig.UseMouse.Checked());
}

}  // namespace
}  // namespace ostrel::trigger
