// Every run that a trigger press starts ends with that press: whenever its release report is
// handled (also before the run has begun, when the press and the release were queued together),
// and without firing when the mouse hook is removed before the release. A release counts only
// for a recognizer run, never for a recording.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bridge_rig.h"
#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"

namespace ostrel::trigger {
namespace {

using kelvo::ShiftReport;
using testing::BridgeRig;
using testing::kGameWindow;

constexpr std::uintptr_t kPress = winapi::WmMButtonDown;
constexpr std::uintptr_t kRelease = winapi::WmMButtonUp;
const std::intptr_t kShiftDown = 0x002A0001;
const std::intptr_t kShiftUp = static_cast<std::intptr_t>(static_cast<std::int32_t>(0xC02A0001u));

// Something the pump delivers at a virtual time after the first press has been reported.
struct Delivery {
  enum Kind { Report, FullScreenTick, UserClicksUseMouse } kind;
  platform::sim::Milliseconds time;
  std::uintptr_t code = 0;
  std::intptr_t lParam = 0;
};

Delivery At(platform::sim::Milliseconds time, std::uintptr_t code, std::intptr_t lParam = 0) {
  return {Delivery::Report, time, code, lParam};
}

struct PressEndCase {
  const char* name;
  std::vector<Delivery> deliveries;
  std::int32_t runs;
  std::int32_t clickStops;  // runs stopped by a click of Button1, where nothing fires
  bool useMouseAfter = true;
  friend void PrintTo(const PressEndCase& c, std::ostream* out) { *out << c.name; }
};

// clang-format off
const PressEndCase kPressEnds[] = {
    // The program was busy (a launch) when the user clicked: both reports wait in the queue, and
    // the press handler's first pump handles the release before the run has begun.
    {"AReleaseQueuedWithItsPressEndsTheRunItStarts", {At(0, kRelease)}, 1, 0},
    {"TwoClicksQueuedTogetherEachEndTheirRun",
     {At(0, kRelease), At(0, kPress), At(0, kRelease)}, 2, 0},
    {"AReleaseHandledDuringTheRunEndsIt", {At(40, kRelease)}, 1, 0},
    // The next click comes while the release is handled: its own run takes its release, and
    // none is left over for a run started later.
    {"AClickRightBehindTheReleaseEndsItsOwnRunAndLeavesNoRelease",
     {At(40, kRelease), At(40, kPress), At(40, kRelease)}, 2, 0},
    // Shift, a full-screen window or the user removes the mouse hook: the run ends without
    // firing, and a release reported all the same ends nothing.
    {"ShiftPressedDuringTheRunEndsItWithoutFiring",
     {At(40, ShiftReport, kShiftDown), At(80, kRelease), At(120, ShiftReport, kShiftUp)}, 1, 1},
    {"AFullScreenTickDuringTheRunEndsItWithoutFiring", {{Delivery::FullScreenTick, 40}}, 1, 1, false},
    {"TheUserClearingUseMouseDuringTheRunEndsItWithoutFiring", {{Delivery::UserClicksUseMouse, 40}}, 1, 1,
     false},
    // The trigger off and on again while the press report waited: that press starts no run.
    {"TheTriggerOffAndOnBeforeThePressIsHandledStartsNoRun",
     {{Delivery::UserClicksUseMouse, 0}, {Delivery::UserClicksUseMouse, 0}, At(80, kRelease)}, 0, 0},
    {"ShiftTappedDuringTheRunEndsItAndItsReleaseEndsNothing",
     {At(40, ShiftReport, kShiftDown), At(60, ShiftReport, kShiftUp), At(80, kRelease)}, 1, 1},
};
// clang-format on

class PressEnds : public ::testing::TestWithParam<PressEndCase> {};

TEST_P(PressEnds, TheRunOfEveryPressEnds) {
  const PressEndCase& c = GetParam();
  BridgeRig rig;
  rig.PlaceWindows();
  rig.TurnOnMiddle();
  for (const Delivery& delivery : c.deliveries) {
    switch (delivery.kind) {
      case Delivery::Report:
        rig.ReportAt(delivery.time, delivery.code, delivery.lParam);
        break;
      case Delivery::FullScreenTick:
        rig.desktop.At(delivery.time, [&rig] {
          rig.desktop.facts.foregroundWindow = kGameWindow;
          rig.bridge.Timer2Timer();
        });
        break;
      case Delivery::UserClicksUseMouse:
        rig.desktop.At(delivery.time, [&rig] { rig.UseMouse.UserClicked(); });
        break;
    }
  }

  rig.Report(kPress);
  // What is still due after the run, as the main message loop would deliver it.
  while (rig.desktop.Now() < 200) {
    rig.desktop.Sleep(10);
    rig.desktop.ProcessMessages();
  }

  // The rig's stand-in of Button1Click reports a run that no release ends.
  EXPECT_EQ(rig.runs, c.runs);
  EXPECT_EQ(rig.clickStops, c.clickStops);
  EXPECT_TRUE(rig.context.flags.Idle);
  EXPECT_FALSE(rig.context.flags.TriggerReleased);
  EXPECT_EQ(rig.UseMouse.Checked(), c.useMouseAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, PressEnds, ::testing::ValuesIn(kPressEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressEnds, APressAndReleaseDuringARecordingLeaveNoReleaseForTheNextRun) {
  BridgeRig rig;
  rig.TurnOnMiddle();
  // A recording: Idle false, Button1 disabled.
  rig.context.flags.Idle = false;
  rig.Button1.SetEnabled(false);

  rig.Report(kPress);
  rig.Report(kRelease);

  EXPECT_EQ(rig.runs, 0);
  EXPECT_FALSE(rig.context.flags.TriggerReleased);

  // The recording ends; the next gesture's run lasts until its own release.
  rig.context.flags.Idle = true;
  rig.Button1.SetEnabled(true);
  rig.ReportAt(rig.desktop.Now() + 100, kRelease);
  const platform::sim::Milliseconds pressed = rig.desktop.Now();
  rig.Report(kPress);
  EXPECT_EQ(rig.runs, 1);
  EXPECT_GE(rig.desktop.Now(), pressed + 100) << "the run ended before its release";
}

}  // namespace
}  // namespace ostrel::trigger
