// WMHookEvent, the trigger's settings handlers and the shared block over the simulated desktop:
// each report with the state it meets and what it must do, in order.
#include "trigger/hook_bridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge_rig.h"
#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"

namespace ostrel::trigger {
namespace {

using kelvo::ReplayLeft;
using kelvo::ReplayMiddle;
using kelvo::ReplayRight;
using kelvo::ShiftReport;
using testing::BridgeRig;
using testing::kApplicationWindow;
using testing::kMainWindow;
using testing::kUserWindow;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using winapi::MouseEventFLeftDown;
using winapi::MouseEventFLeftUp;
using winapi::MouseEventFMiddleDown;
using winapi::MouseEventFMiddleUp;
using winapi::MouseEventFRightDown;
using winapi::MouseEventFRightUp;
using winapi::WmLButtonDown;
using winapi::WmLButtonUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WmNcMButtonDown;
using winapi::WmNcMButtonUp;
using winapi::WmRButtonDown;

const platform::WindowHandle kDesktop = platform::sim::DesktopFacts{}.desktopWindow;

std::string Foreground(platform::WindowHandle window) {
  return "SetForegroundWindow(" + std::to_string(window) + ")";
}
std::string Mouse(std::uint32_t flags) { return "MouseEvent(" + std::to_string(flags) + ")"; }

// Keystroke flags as a 32-bit LPARAM carries them: the release bit is the sign bit.
std::intptr_t Keystroke(std::uint32_t flags) {
  // The middle cast makes bit 31 a sign before the widening: 0xC02A0001 becomes -1070989311 and
  // stays negative where intptr_t has 64 bits. Cast straight to a 64-bit intptr_t, it would be the
  // positive 3223977985, and a handler that tests the sign would take a release for a press.
  return static_cast<std::intptr_t>(static_cast<std::int32_t>(flags));
}
const std::intptr_t kShiftDown = Keystroke(0x002A0001);
const std::intptr_t kShiftUp = Keystroke(0xC02A0001);

// One row of the report table: the fields down to lParam are the state to set up and the report to
// send, the rest what must hold afterwards. Idle has no column for afterwards because the test
// expects it unchanged in each row.
struct ReportCase {
  const char* name;
  bool useMouse;
  bool suspended;
  bool idle;
  // Together with idle this tells the busy states apart: idle false with Button1 enabled is a
  // recognizer run, idle false with Button1 disabled is a recording, where a release must not set
  // TriggerReleased.
  bool button1Enabled;
  std::uintptr_t code;
  std::intptr_t lParam;
  std::vector<std::string> trace;
  bool useMouseAfter;
  bool suspendedAfter;
  bool triggerReleasedAfter;
  // The block names the selected button only while UseMouse is ticked: with the trigger off or
  // suspended the hook library takes no press from the windows.
  std::uint8_t triggerButtonAfter;
  friend void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }
};

// kReports copies this string while it is being initialized. Objects at namespace scope in one
// file are initialized in the order of their definitions, so this one and kDesktop must stay above
// the table.
const std::string kPump = "pump";

// clang-format off
const ReportCase kReports[] = {
    {"ReplayLeftLeavesTheLeftButtonInTheBlock", true, false, true, true, ReplayLeft, 0,
     {Mouse(MouseEventFLeftDown), Mouse(MouseEventFLeftUp), Foreground(kDesktop), Foreground(kUserWindow), kPump,
      kPump},
     true, false, false, 1},
    {"ReplayMiddleShufflesThroughTheApplicationWindow", true, false, true, true, ReplayMiddle, 0,
     {Mouse(MouseEventFMiddleDown), Mouse(MouseEventFMiddleUp), Foreground(kApplicationWindow),
      Foreground(kUserWindow), kPump, kPump},
     true, false, false, 2},
    {"ReplayRight", true, false, true, true, ReplayRight, 0,
     {Mouse(MouseEventFRightDown), Mouse(MouseEventFRightUp), Foreground(kDesktop), Foreground(kUserWindow), kPump,
      kPump},
     true, false, false, 3},
    {"AReplayIsHandledWithTheTriggerOff", false, false, true, true, ReplayMiddle, 0,
     {Mouse(MouseEventFMiddleDown), Mouse(MouseEventFMiddleUp), Foreground(kApplicationWindow),
      Foreground(kUserWindow), kPump, kPump},
     false, false, false, 0},
    {"APressWhileOffChangesNothing", false, false, true, true, WmMButtonDown, 0, {kPump},
     false, false, false, 0},
    {"AReleaseWhileOffChangesNothing", false, false, false, true, WmMButtonUp, 0, {kPump},
     false, false, false, 0},
    {"APressWhileButton1IsDisabledStartsNothing", true, false, true, false, WmMButtonDown, 0, {kPump},
     true, false, false, 2},
    {"AReleaseWhileIdleChangesNothing", true, false, true, true, WmMButtonUp, 0, {kPump},
     true, false, false, 2},
    {"AReleaseDuringARecordingChangesNothing", true, false, false, false, WmMButtonUp, 0, {kPump},
     true, false, false, 2},
    {"AReleaseDuringARunRefreshesTheForegroundAndSetsTriggerReleased", true, false, false, true,
     WmMButtonUp, 0, {kPump, Foreground(kDesktop), Foreground(kUserWindow), kPump},
     true, false, true, 2},
    {"ANonClientReleaseToo", true, false, false, true, WmNcMButtonUp, 0,
     {kPump, Foreground(kDesktop), Foreground(kUserWindow), kPump}, true, false, true, 2},
    {"TheLParamOfAButtonReportPlaysNoPart", true, false, false, true, WmMButtonUp, Keystroke(0x80000000),
     {kPump, Foreground(kDesktop), Foreground(kUserWindow), kPump}, true, false, true, 2},
    {"AnotherButtonsReleaseIsIgnored", true, false, false, true, WmLButtonUp, 0, {kPump},
     true, false, false, 2},
    {"ShiftPressedWhileOffChangesNothing", false, false, true, true, ShiftReport, kShiftDown, {kPump},
     false, false, false, 0},
    {"ShiftReleasedWhileNotSuspendedChangesNothing", true, false, true, true, ShiftReport, kShiftUp,
     {kPump}, true, false, false, 2},
    {"ShiftPressedWhileOnSuspends", true, false, true, true, ShiftReport, kShiftDown,
     {kPump, "UnInstallHook()"}, false, true, false, 0},
    {"ShiftReleasedWhileSuspendedSwitchesOn", false, true, true, true, ShiftReport, kShiftUp,
     {kPump, "InstallHook()", kPump}, true, false, false, 2},
    {"ShiftPressedAgainWhileSuspendedChangesNothing", false, true, true, true, ShiftReport,
     kShiftDown, {kPump}, false, true, false, 0},
    {"AnUnknownCodeIsPumpedAndIgnored", true, false, false, true, 0x1234, 0, {kPump},
     true, false, false, 2},
};
// clang-format on

class Reports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(Reports, EachReportDoesWhatItsStateCallsFor) {
  const ReportCase& report = GetParam();
  BridgeRig rig;
  // TurnOnMiddle gives each row the same start, middle button selected and UseMouse ticked; the
  // lines below change only what the row asks for. The flags are written after the tick is
  // cleared, so nothing the UseMouse handler does can overwrite them.
  rig.TurnOnMiddle();
  if (!report.useMouse) rig.UseMouse.SetChecked(false);
  rig.context.flags.Suspended = report.suspended;
  rig.context.flags.Idle = report.idle;
  rig.Button1.SetEnabled(report.button1Enabled);
  rig.Forget();

  rig.Report(report.code, report.lParam);

  EXPECT_THAT(rig.Trace(), ElementsAreArray(report.trace));
  EXPECT_EQ(rig.UseMouse.Checked(), report.useMouseAfter);
  EXPECT_EQ(rig.context.flags.Suspended, report.suspendedAfter);
  EXPECT_EQ(rig.context.flags.TriggerReleased, report.triggerReleasedAfter);
  EXPECT_EQ(rig.context.flags.Idle, report.idle);
  // A replay leaves the button it replayed in the block, not the one selected: after ReplayLeft
  // the byte is 1 although TurnOnMiddle selected 2. With UseMouse cleared it stays 0, even after a
  // replay.
  EXPECT_EQ(rig.SharedTriggerButton(), report.triggerButtonAfter);
  // No row here may start a run, since each press meets a cleared UseMouse or a disabled Button1;
  // the presses that do start one are in kRuns.
  EXPECT_EQ(rig.runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Reports, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

// The callback reads the byte from inside the replay and the second read comes after it, which
// gives 0 and then 3, the button replayed rather than the 2 set by TurnOnMiddle.
TEST(Replay, TheClickIsInjectedWithNoTriggerButtonInTheBlockUntilItsPumpHasRun) {
  BridgeRig rig;
  rig.TurnOnMiddle();
  std::vector<int> seenByTheHookLibrary;
  // Due at once: the replay's own pump delivers it, before TriggerButton is restored.
  rig.desktop.At(0, [&] { seenByTheHookLibrary.push_back(rig.SharedTriggerButton()); });
  rig.Report(ReplayRight);
  seenByTheHookLibrary.push_back(rig.SharedTriggerButton());
  EXPECT_THAT(seenByTheHookLibrary, ElementsAre(0, 3));
  EXPECT_EQ(rig.context.SavedForeground, kUserWindow);
}

struct RunCase {
  const char* name;
  std::uintptr_t press;
  std::intptr_t pressFlags;
  std::uintptr_t release;
  bool idleBefore;  // false: the press comes during a run
  friend void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }
};

const RunCase kRuns[] = {
    {"ClientPressAndRelease", WmMButtonDown, 0, WmMButtonUp, true},
    {"NonClientPressAndRelease", WmNcMButtonDown, 0, WmNcMButtonUp, true},
    {"ClientPressNonClientRelease", WmMButtonDown, 0, WmNcMButtonUp, true},
    {"AnyLParam", WmMButtonDown, Keystroke(0xC0000000), WmMButtonUp, true},
    {"APressDuringARunStartsAFreshOne", WmMButtonDown, 0, WmMButtonUp, false},
};

class Runs : public ::testing::TestWithParam<RunCase> {};

TEST_P(Runs, APressStartsARunAndItsReleaseIsHandledInsideIt) {
  const RunCase& run = GetParam();
  BridgeRig rig;
  rig.TurnOnMiddle();
  rig.context.flags.Idle = run.idleBefore;
  // Must be queued before the press is sent: Report returns only when the run is over, so a
  // release scheduled after it would come too late to end that run.
  rig.ReportAt(40, run.release);

  rig.Report(run.press, run.pressFlags);
  rig.Mark("press handled");

  // Idle is made true before the click, so the click starts a run even during one.
  EXPECT_THAT(rig.Trace(), ElementsAre(kPump, kPump, "Button1Click starts", kPump,
                                       Foreground(kDesktop), Foreground(kUserWindow), kPump,
                                       "run ends", "press handled"));
  EXPECT_EQ(rig.runs, 1);
  EXPECT_GE(rig.desktop.Now(), 40u) << "the release came in during the run";
  EXPECT_TRUE(rig.context.flags.Idle);
}

INSTANTIATE_TEST_SUITE_P(Table, Runs, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Runs, APressOfAnotherButtonStartsNothing) {
  BridgeRig rig;
  rig.TurnOnMiddle();
  rig.Report(WmLButtonDown);
  rig.Report(WmRButtonDown);
  EXPECT_EQ(rig.runs, 0);
  EXPECT_THAT(rig.Trace(), ElementsAre(kPump, kPump));
}

// What one selection must leave behind. The four message literals are the Windows numbers of that
// button's press in the client and the non-client area, then of its two releases in the same
// order, so 519 and 520 are the middle button's client press and release.
struct Selection {
  std::int32_t button;
  TriggerMessages messages;
  std::uint8_t triggerButton;
};

TEST(SelectTriggerButton, SetsTheMessageNumbersAndTheBlockAndPumps) {
  const TriggerMessages middle{519, 167, 520, 168};
  const Selection selections[] = {
      {1, {513, 161, 514, 162}, 1}, {2, middle, 2}, {3, {516, 164, 517, 165}, 3},
      // Any other value changes nothing: the middle button stays.
      {0, middle, 2},  {4, middle, 2}, {-1, middle, 2},
  };
  for (const Selection& selection : selections) {
    for (const bool triggerOn : {true, false}) {
      BridgeRig rig;
      rig.bridge.CreateSharedBlock();
      rig.UseMouse.SetChecked(triggerOn);
      // Selects the middle button first, so an unknown value such as 4 has a selection to leave
      // alone; against untouched zeros, keeping and clearing would look the same.
      rig.bridge.SelectTriggerButton(2);
      rig.Forget();
      rig.bridge.SelectTriggerButton(selection.button);
      EXPECT_EQ(rig.bridge.Messages(), selection.messages) << selection.button;
      // With the trigger off the block names no button, so the hook library takes no press.
      EXPECT_EQ(rig.SharedTriggerButton(), triggerOn ? selection.triggerButton : 0)
          << selection.button << (triggerOn ? " on" : " off");
      // One pump for each value, also for 0, 4 and -1: an unknown button changes no number but is
      // pumped for all the same.
      EXPECT_THAT(rig.Trace(), ElementsAre(kPump)) << selection.button;
    }
  }
}

TEST(SelectTriggerButton, AllNumbersAreZeroUntilTheFirstSelection) {
  BridgeRig rig;
  rig.bridge.CreateSharedBlock();
  rig.Forget();
  EXPECT_EQ(rig.bridge.Messages(), TriggerMessages{});
  // A report with code 0 would match them; the hook library never sends one.
  rig.UseMouse.SetChecked(true);
  EXPECT_EQ(rig.bridge.Messages(), TriggerMessages{}) << "no radio button is ticked";
  EXPECT_EQ(rig.SharedTriggerButton(), 0);
  // No pump follows the install. SelectTriggerButton pumps even for an unknown button, so the bare
  // entry shows that ticking UseMouse selects nothing while no radio button is ticked.
  EXPECT_THAT(rig.Trace(), ElementsAre("InstallHook()"));
  EXPECT_EQ(rig.StoredValue("UM"), "1");
}

TEST(ChoosingTheButton, EachRadioButtonStoresAndSelectsItsButtonWhetherOrNotTheTriggerIsOn) {
  BridgeRig rig;
  rig.bridge.CreateSharedBlock();
  rig.UseMiddle.SetChecked(true);
  EXPECT_EQ(rig.StoredValue("MB"), "2");
  EXPECT_EQ(rig.bridge.Messages().TriggerDown, 519u);
  rig.UseLeft.SetChecked(true);
  EXPECT_EQ(rig.StoredValue("MB"), "1");
  EXPECT_EQ(rig.bridge.Messages().TriggerDown, 513u);
  EXPECT_EQ(rig.StoredValue("UM"), "(none)");
  EXPECT_EQ(rig.SharedTriggerButton(), 0) << "the trigger is off";
  // Ticking the box puts the button already chosen, here 1, into the block; once it is ticked, a
  // new choice reaches the block at once, as the 2 below shows.
  rig.UseMouse.SetChecked(true);
  EXPECT_EQ(rig.SharedTriggerButton(), 1);
  rig.UseMiddle.SetChecked(true);
  EXPECT_EQ(rig.SharedTriggerButton(), 2);
  EXPECT_EQ(rig.runs, 0);
}

TEST(ChoosingTheButton, TheRightButtonEndsWithAStopPassOfButton1Click) {
  BridgeRig rig;
  rig.bridge.CreateSharedBlock();
  rig.Forget();
  rig.UseRight.SetChecked(true);
  EXPECT_EQ(rig.StoredValue("MB"), "3");
  EXPECT_EQ(rig.bridge.Messages().TriggerDown, 516u);
  EXPECT_EQ(rig.SharedTriggerButton(), 0) << "the trigger is off";
  // The pump belongs to the selection; the click comes after it and must take the stopping branch.
  // Idle is then true and runs is still 0, so choosing the right button leaves no run behind.
  EXPECT_THAT(rig.Trace(), ElementsAre(kPump, "Button1Click stops"));
  EXPECT_TRUE(rig.context.flags.Idle);
  EXPECT_EQ(rig.runs, 0);
  rig.UseMouse.SetChecked(true);
  EXPECT_EQ(rig.SharedTriggerButton(), 3);
}

TEST(SharedBlock, TheBlockHoldsTheMainWindowAndIsUsedAsTheHookLibraryLeftIt) {
  BridgeRig rig;
  // Creating the block under the same name first plays the hook library, which may have it
  // already; the bridge must open that block and not clear it.
  std::uint8_t* existing = rig.desktop.CreateSharedBlock("OstrelGlobal", 20);
  existing[0] = 0xAB;  // the hook library's own byte
  rig.Forget();

  rig.bridge.CreateSharedBlock();

  EXPECT_THAT(rig.Trace(), ElementsAre("CreateSharedBlock(\"OstrelGlobal\", 20)"));
  const auto block = rig.desktop.SharedBlock("OstrelGlobal");
  const std::vector<int> bytes(block.begin(), block.end());
  // Byte 0 keeps the hook library's 0xAB. The main window's handle starts at offset 8 with its low
  // byte first; the expectation spells out two of its bytes and so holds only while kMainWindow is
  // below 0x10000.
  EXPECT_THAT(bytes, ElementsAre(0xAB, 0, 0, 0, 0, 0, 0, 0, kMainWindow & 0xFF, kMainWindow >> 8, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(rig.bridge.Block().IsShared());
}

TEST(SharedBlock, WithoutOneAPrivateBlockTakesItsPlaceAndTheTriggerHandlersRunOn) {
  BridgeRig rig;
  // Has to be set before CreateSharedBlock, the call that ends up with either the shared or the
  // private block.
  rig.desktop.facts.sharedBlockFails = true;
  rig.bridge.CreateSharedBlock();
  rig.UseMiddle.SetChecked(true);
  rig.UseMouse.SetChecked(true);
  rig.Report(ReplayLeft);
  EXPECT_FALSE(rig.bridge.Block().IsShared());
  // The replay wrote its button to the private block just as it does to a shared one, so 1 stands
  // here in place of the selected 2.
  EXPECT_EQ(rig.bridge.Block().TriggerButton(), 1);
  EXPECT_TRUE(rig.desktop.SharedBlock("OstrelGlobal").empty());
}

}  // namespace
}  // namespace ostrel::trigger
