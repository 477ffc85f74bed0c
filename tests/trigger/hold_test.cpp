// A trigger press held still for the hold time ("Hold" in [Main]) becomes an ordinary press: the
// run ends without firing and the press goes to the window at its press point; the hook library
// then lets its release through unreported. Scenarios in virtual time inside the main window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kelvo/hook_protocol.h"
#include "platform/winapi_numbers.h"
#include "platform/sim/sim_desktop.h"
#include "shell/gest.h"
#include "support/temp_directory.h"
#include "support/window_handles.h"

namespace ostrel::trigger {
namespace {

using testing::kUserWindow;

constexpr std::uintptr_t kMiddleDown = winapi::WmMButtonDown, kMiddleUp = winapi::WmMButtonUp;
constexpr std::uint32_t kMiddleDownFlags = winapi::MouseEventFMiddleDown, kMiddleUpFlags = winapi::MouseEventFMiddleUp;

struct HoldScenario {
  const char* name;
  const char* hold;                         // the stored value; nullptr: no key
  std::optional<platform::sim::Milliseconds> stepAt;  // a move of 30 pixels to the right
  platform::sim::Milliseconds releaseAt;    // reported only while the press is the program's
  bool handedOn;                            // the press went to the window
  bool fired;                               // the rightward gesture ran its command
  friend void PrintTo(const HoldScenario& scenario, std::ostream* out) { *out << scenario.name; }
};

const HoldScenario kHoldScenarios[] = {
    {"AStillPressPastTheHoldGoesToTheWindow", "500", std::nullopt, 900, true, false},
    {"AMoveJustBeforeTheHoldIsAGesture", "500", 480, 600, false, true},
    {"AReleaseJustBeforeTheHoldIsAPlainClick", "500", std::nullopt, 480, false, false},
    {"WithTheHoldOffAStillPressStaysTheTriggers", nullptr, std::nullopt, 900, false, false},
    {"AHoldOfZeroIsOff", "0", std::nullopt, 900, false, false},
};

class HoldTest : public ::testing::TestWithParam<HoldScenario> {
 protected:
  ostrel::testing::TempDirectory folder;
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  ostrel::testing::HandlesOnlyFactory factory;
  toolkit::Application application{services.shell, services.pump, &factory};
  shell::TForm1 form{services, 0x1234};
};

TEST_P(HoldTest, EndsTheRunAsTheHoldSays) {
  const HoldScenario& scenario = GetParam();
  application.SetTitle("Ostrel");
  desktop.facts.moduleFileName = (folder.Path() / "Ostrel.exe").string();
  desktop.facts.foregroundWindow = kUserWindow;
  std::string store = "[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\right.cmd\r\n";
  if (scenario.hold) store += std::string("Hold=") + scenario.hold + "\r\n";
  ostrel::testing::WriteBytes(folder.Store(), store);
  application.CreateForm(form);
  desktop.ClearCalls();

  // The press point, then small moves within the step distance, as a hand that holds still.
  desktop.Cursor().At(0, {500, 300}).At(100, {505, 303}).At(300, {503, 298});
  if (scenario.stepAt) desktop.Cursor().At(*scenario.stepAt, {540, 300});
  desktop.At(0, [this] { form.UserMessage(kelvo::WmHookEvent, kMiddleDown, 0); });
  desktop.At(scenario.releaseAt, [&] {
    // Once the press is the window's, the hook library reports neither its release nor a replay.
    if (!desktop.CallsNamed("MouseEvent").empty()) return;
    form.UserMessage(kelvo::WmHookEvent, kMiddleUp, 0);
    if (!scenario.stepAt) form.UserMessage(kelvo::WmHookEvent, kelvo::ReplayMiddle, 0);
  });

  application.ProcessMessages();

  const auto mouseEvents = desktop.CallsNamed("MouseEvent");
  if (scenario.handedOn) {
    ASSERT_EQ(mouseEvents.size(), 1u);
    EXPECT_EQ(mouseEvents[0].args[0].Number(), kMiddleDownFlags);
    // Counted in the block first, so that the hook library lets the release through.
    EXPECT_EQ(desktop.SharedBlock("OstrelGlobal")[kelvo::HandOverCountOffset], 1);
    // At the hold time, at the poll that finds it passed.
    EXPECT_GE(mouseEvents[0].time, 500u);
    EXPECT_LE(mouseEvents[0].time, 510u);
    // Pressed where the press was made, the cursor then back where the hand is.
    const auto moves = desktop.CallsNamed("SetCursorPos");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].args[0].Number(), 500);
    EXPECT_EQ(moves[0].args[1].Number(), 300);
    EXPECT_EQ(moves[1].args[0].Number(), 503);
    EXPECT_EQ(moves[1].args[1].Number(), 298);
  } else {
    // No hand-over; a plain click is replayed whole as always.
    std::vector<std::uint32_t> flags;
    for (const auto& call : mouseEvents) flags.push_back(static_cast<std::uint32_t>(call.args[0].Number()));
    const std::vector<std::uint32_t> replayed{kMiddleDownFlags, kMiddleUpFlags};
    EXPECT_EQ(flags, scenario.fired ? std::vector<std::uint32_t>() : replayed);
  }
  EXPECT_EQ(desktop.CallsNamed("ShellExecute").size(), scenario.fired ? 1u : 0u);
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_EQ(form.Button1.Caption(), "Start");
}

// The user lets go just as the press is handed on: the hook library, not yet seeing the injected
// press, swallows the release as the trigger's and reports it with a replay. The window has the
// press, so it gets its release, and no second click.
TEST_F(HoldTest, AReleaseReportedRightAfterTheHandOverGoesToTheWindowAsThatPresssRelease) {
  application.SetTitle("Ostrel");
  desktop.facts.moduleFileName = (folder.Path() / "Ostrel.exe").string();
  desktop.facts.foregroundWindow = kUserWindow;
  ostrel::testing::WriteBytes(folder.Store(),
                              "[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\right.cmd\r\nHold=500\r\n");
  application.CreateForm(form);
  desktop.ClearCalls();
  desktop.Cursor().At(0, {500, 300});
  desktop.At(0, [this] { form.UserMessage(kelvo::WmHookEvent, kMiddleDown, 0); });
  // The run has ended by 600; the reports come in the queue afterwards.
  desktop.At(600, [this] {
    form.UserMessage(kelvo::WmHookEvent, kMiddleUp, 0);
    form.UserMessage(kelvo::WmHookEvent, kelvo::ReplayMiddle, 0);
  });
  application.ProcessMessages();
  desktop.Sleep(100);
  application.ProcessMessages();

  std::vector<std::uint32_t> flags;
  for (const auto& call : desktop.CallsNamed("MouseEvent")) flags.push_back(static_cast<std::uint32_t>(call.args[0].Number()));
  EXPECT_EQ(flags, (std::vector<std::uint32_t>{kMiddleDownFlags, kMiddleUpFlags}));
  EXPECT_TRUE(desktop.CallsNamed("ShellExecute").empty());
  EXPECT_EQ(form.Button1.Caption(), "Start");
}

INSTANTIATE_TEST_SUITE_P(Holds, HoldTest, ::testing::ValuesIn(kHoldScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::trigger
