// The simulated desktop's record of outgoing calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"

namespace ostrel::platform::sim {
namespace {

using ::testing::ElementsAre;
using winapi::MbIconError;
using winapi::MbOk;
using winapi::MouseEventFLeftDown;
using winapi::MouseEventFMiddleDown;
using winapi::MouseEventFMiddleUp;
using winapi::NifIcon;
using winapi::NifMessage;
using winapi::NifTip;
using winapi::NimModify;
using winapi::SwHide;
using winapi::SwShowNormal;
using winapi::WmUser;

// Drives SimDesktop in place of the real system and checks the list of calls it keeps, each with
// its simulated time, name and arguments. Time starts at 0 and moves in these tests only through
// Sleep, so the expected times are exact. Arguments keep null apart from empty text, and a call is
// recorded before anything that happens inside it.
TEST(SimCallRecord, KeepsEveryServiceCallInOrderWithItsTimeThroughTheBundle) {
  SimDesktop desktop;
  Platform platform = desktop.Bundle();
  platform.cursor.SetCursorPos({3, 4});
  // Moves the clock from 0 to 25 but isn't recorded itself: ten calls are made here and nine names
  // are expected below.
  platform.clock.Sleep(25);
  platform.windows.MouseEvent(MouseEventFMiddleDown);
  platform.windows.SetForegroundWindow(0x10010);
  platform.windows.ShowWindow(0x200, SwHide);
  platform.registry.WriteString("\\Software\\Run", "Ostrel", "C:\\O.exe");
  platform.kernel.SetCurrentDirectory("C:\\Ostrel\\");
  platform.hooks.InstallHook();
  platform.parser.ParseScript("*x,,y");
  platform.windows.MouseEvent(MouseEventFMiddleUp);

  EXPECT_THAT(desktop.CallNames(),
              ElementsAre("SetCursorPos", "MouseEvent", "SetForegroundWindow", "ShowWindow",
                          "WriteString", "SetCurrentDirectory", "InstallHook", "ParseScript",
                          "MouseEvent"));
  EXPECT_EQ(desktop.Calls()[0], (Call{0, "SetCursorPos", {3, 4}}));
  EXPECT_EQ(desktop.Calls()[4], (Call{25, "WriteString", {"\\Software\\Run", "Ostrel", "C:\\O.exe"}}));
  // CallsNamed keeps the order of the record, so the press must come before the release.
  EXPECT_THAT(desktop.CallsNamed("MouseEvent"),
              ElementsAre(Call{25, "MouseEvent", {MouseEventFMiddleDown}},
                          Call{25, "MouseEvent", {MouseEventFMiddleUp}}));

  desktop.ClearCalls();
  EXPECT_TRUE(desktop.Calls().empty());
}

TEST(SimCallRecord, ShellExecuteKeepsNullArgumentsApartFromEmptyTexts) {
  SimDesktop desktop;
  desktop.facts.shellExecuteResult = 2;
  EXPECT_EQ(desktop.ShellExecute(0, nullptr, "mailto:a@b", nullptr, "", SwShowNormal), 2);
  // Uses at(), so a missing record throws and fails the test instead of reading past the end.
  const Call call = desktop.Calls().at(0);
  EXPECT_EQ(call.args, (Args{0, nullptr, "mailto:a@b", nullptr, "", SwShowNormal}));
  EXPECT_TRUE(call.args[3].IsNone());
  EXPECT_TRUE(call.args[4].IsText());
  EXPECT_NE(call.args[3], call.args[4]);
  // The leading 0 is the time, the one in the parentheses the first argument.
  EXPECT_EQ(call.ToString(), "0 ShellExecute(0, null, \"mailto:a@b\", null, \"\", 1)");
}

TEST(SimCallRecord, MessageBoxRecordsTheMissingCaptionAndRunsTheOpenBoxCallbackInside) {
  SimDesktop desktop;
  // Only queued here; it runs when ProcessMessages is called from inside the open box.
  desktop.At(0, [&] { desktop.MouseEvent(MouseEventFLeftDown); }, "click inside the box");
  desktop.facts.whileMessageBoxOpen = [&] {
    desktop.ProcessMessages();  // the box's own modal loop
    desktop.Sleep(500);
    // Set while the box is open, so the 2 returned shows that the answer is read after the
    // callback.
    desktop.facts.messageBoxAnswer = 2;
  };
  EXPECT_EQ(desktop.MessageBox(0x300, "Ошибка", std::nullopt, MbIconError), 2);
  // Cleared so the second box neither runs the queue nor sleeps again; the answer stays 2.
  desktop.facts.whileMessageBoxOpen = nullptr;
  EXPECT_EQ(desktop.MessageBox(0x300, "About", std::string(), MbOk), 2);

  // The first box stands before the click and at time 0, although it returned at 500.
  EXPECT_THAT(desktop.Calls(),
              ElementsAre(Call{0, "MessageBox", {0x300, "Ошибка", nullptr, MbIconError}},
                          Call{0, "MouseEvent", {MouseEventFLeftDown}},
                          Call{500, "MessageBox", {0x300, "About", "", MbOk}}));
}

TEST(SimCallRecord, NotifyIconRecordsTheDataAsSentWithTheTipCutTo63Bytes) {
  SimDesktop desktop;
  constexpr std::uint32_t kFlags = NifMessage | NifIcon | NifTip;
  constexpr std::uint32_t kCallback = WmUser + 2;
  const ShellServices::TrayData data{0x300, 1, kFlags, kCallback, 0x7F02, std::string(70, 'x')};
  EXPECT_TRUE(desktop.NotifyIcon(NimModify, data));
  EXPECT_EQ(desktop.Calls().at(0).args,
            (Args{NimModify, 0x300, 1, kFlags, kCallback, 0x7F02, std::string(63, 'x')}));
}

TEST(SimCallRecord, ExitProcessIsRecordedAndEndsTheCallerWithTheCode) {
  SimDesktop desktop;
  desktop.Sleep(7);
  try {
    desktop.ExitProcess(3);
    // Reached only if ExitProcess returns instead of throwing ProcessExit.
    FAIL() << "ExitProcess returned";
  } catch (const ProcessExit& exit) {
    EXPECT_EQ(exit.exitCode, 3u);
  }
  // The call is in the record although it ended in an exception.
  EXPECT_THAT(desktop.Calls(), ElementsAre(Call{7, "ExitProcess", {3}}));
}

}  // namespace
}  // namespace ostrel::platform::sim
