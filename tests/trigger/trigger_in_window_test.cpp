// The trigger inside the main window: what start-up makes of the stored "MB" and "UM", the hook
// reports reaching the bridge through the window's message map, the road of one gesture from the
// press report to the launch, and Timer2's full-screen test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvo/hook_protocol.h"
#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "shell/gest.h"
#include "support/temp_directory.h"
#include "support/window_handles.h"

namespace ostrel::trigger {
namespace {

using testing::kMainWindow;
using testing::kUserWindow;
using ::testing::ElementsAre;
using winapi::MouseEventFMiddleDown;
using winapi::MouseEventFMiddleUp;
using winapi::WmMButtonDown;
using winapi::WmMButtonUp;
using winapi::WsExTopmost;

class TriggerInWindow : public ::testing::Test {
 protected:
  ostrel::testing::TempDirectory folder;
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  testing::HandlesOnlyFactory factory;
  toolkit::Application application{services.shell, services.pump, &factory};
  shell::TForm1 form{services, 0x1234};

  void SetUp() override {
    application.SetTitle("Ostrel");
    desktop.facts.moduleFileName = (folder.Path() / "Ostrel.exe").string();
    desktop.facts.foregroundWindow = kUserWindow;
  }
  void Start(const std::string& store) {
    ostrel::testing::WriteBytes(folder.Store(), store);
    application.CreateForm(form);
  }
  // The calls of the trigger's contract with the hook library, in order.
  std::vector<std::string> HookCalls() const {
    std::vector<std::string> calls;
    for (const std::string& name : desktop.CallNames())
      if (name == "CreateSharedBlock" || name.find("Hook") != std::string::npos) calls.push_back(name);
    return calls;
  }
  std::uint8_t SharedByte(std::size_t offset) { return desktop.SharedBlock("OstrelGlobal")[offset]; }
  std::string Stored(const std::string& key) { return form.OpenStore().ReadString("Main", key, "(none)"); }
  void ReportAt(platform::sim::Milliseconds time, std::uintptr_t code) {
    desktop.At(time, [this, code] { form.UserMessage(kelvo::WmHookEvent, code, 0); });
  }
};

TEST_F(TriggerInWindow, StartupWithTheMiddleButtonOnInstallsTwiceAndPublishesTheWindow) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\n");
  EXPECT_THAT(HookCalls(), ElementsAre("CreateSharedBlock", "InstallHook", "InstallHook"));
  EXPECT_TRUE(form.UseMiddle.Checked());
  EXPECT_TRUE(form.UseMouse.Checked());
  EXPECT_EQ(SharedByte(8), kMainWindow & 0xFF);
  EXPECT_EQ(SharedByte(9), kMainWindow >> 8);
  EXPECT_EQ(SharedByte(16), 2);
}

TEST_F(TriggerInWindow, StartupWithNoStoredTriggerStillInstallsTheHooks) {
  Start("");
  EXPECT_THAT(HookCalls(), ElementsAre("CreateSharedBlock", "InstallHook"));
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_EQ(SharedByte(16), 0);
  EXPECT_EQ(form.Trigger.Messages(), TriggerMessages{});
}

TEST_F(TriggerInWindow, AStoredButtonWithTheTriggerOffTakesNoPressUntilTheTriggerIsTicked) {
  Start("[Main]\r\nMB=2\r\nUM=0\r\n");
  EXPECT_TRUE(form.UseMiddle.Checked());
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_EQ(form.Trigger.Messages().TriggerDown, 519u);
  // The hooks are in place, but the block names no button: every press reaches its window.
  EXPECT_THAT(HookCalls(), ElementsAre("CreateSharedBlock", "InstallHook"));
  EXPECT_EQ(SharedByte(16), 0);

  form.UseMouse.UserClicked();
  EXPECT_EQ(SharedByte(16), 2);
  form.UseMouse.UserClicked();
  EXPECT_EQ(SharedByte(16), 0);
  EXPECT_EQ(Stored("UM"), "1");
}

TEST_F(TriggerInWindow, StoredRightButtonIsSelectedWithOneStopPassOfButton1Click) {
  Start("[Main]\r\nMB=3\r\n");
  EXPECT_TRUE(form.UseRight.Checked());
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_EQ(SharedByte(16), 0) << "with the trigger off the hook library takes no press";
  EXPECT_EQ(form.Trigger.Messages().TriggerDown, 516u);
  EXPECT_EQ(Stored("MB"), "3");
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_EQ(desktop.Now(), 0u) << "no run polled";
  EXPECT_THAT(HookCalls(), ElementsAre("CreateSharedBlock", "InstallHook"));
}

TEST_F(TriggerInWindow, WithoutASharedBlockTheProgramStartsAndTheTriggerSettingsWork) {
  desktop.facts.sharedBlockFails = true;
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\marker.cmd\r\n");
  EXPECT_FALSE(form.Trigger.Block().IsShared());
  EXPECT_EQ(form.Trigger.Block().TriggerButton(), 2);
  EXPECT_THAT(form.List1.Items(), ElementsAre("0"));
  EXPECT_THAT(HookCalls(), ElementsAre("CreateSharedBlock", "InstallHook", "InstallHook"));
}

TEST_F(TriggerInWindow, TheRoadOfOneGestureFromThePressReportToTheLaunch) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=2\r\n1=90 \r\na0=C:\\Up.cmd\r\n2=0 \r\na1=C:\\Tools\\marker.cmd\r\n");
  desktop.ClearCalls();
  desktop.Cursor().At(0, {500, 300}).LineTo({560, 300}, 5, 5);
  ReportAt(0, WmMButtonDown);
  ReportAt(100, WmMButtonUp);

  application.ProcessMessages();

  const auto launches = desktop.CallsNamed("ShellExecute");
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].args[2].Text(), "C:\\Tools\\marker.cmd");
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_EQ(form.List1.ItemIndex(), 1);
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_FALSE(form.Context.flags.TriggerReleased);
  // The release is acted on at the poll after it: within 10 ms.
  EXPECT_LE(launches[0].time, 110u);
}

TEST_F(TriggerInWindow, ShiftPressedInTheMiddleOfAGestureEndsItsRunWithoutALaunch) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\marker.cmd\r\n");
  desktop.ClearCalls();
  desktop.Cursor().At(0, {500, 300}).LineTo({560, 300}, 5, 5);
  ReportAt(0, 0x0207);
  desktop.At(60, [this] { form.UserMessage(kelvo::WmHookEvent, kelvo::ShiftReport, 0x002A0001); });

  application.ProcessMessages();

  EXPECT_TRUE(desktop.CallsNamed("ShellExecute").empty());
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_FALSE(form.Context.flags.TriggerReleased);
  EXPECT_FALSE(form.UseMouse.Checked());
}

// The hook library takes the presses of the button that the block names: while a menu's loop
// runs, none, so that a click on an item with the trigger button reaches the menu.
TEST_F(TriggerInWindow, WhileAMenuIsOpenTheBlockNamesNoTriggerButton) {
  Start("[Main]\r\nMB=1\r\nUM=1\r\n");
  ASSERT_EQ(SharedByte(16), 1);
  for (toolkit::PopupMenu* menu : {&form.PM, &form.Act}) {
    menu->UserLoopBegan();
    EXPECT_EQ(SharedByte(16), 0);
    // Nothing that re-arms the trigger meanwhile names the button again.
    form.UseMouse.UserClicked();
    form.UseMouse.UserClicked();
    form.UserMessage(kelvo::WmHookEvent, kelvo::ReplayLeft, 0);
    EXPECT_EQ(SharedByte(16), 0);
    menu->UserLoopEnded();
    EXPECT_EQ(SharedByte(16), 1);
  }
  form.UseMouse.UserClicked();  // off: no button after a menu either
  form.PM.UserLoopBegan();
  form.PM.UserLoopEnded();
  EXPECT_EQ(SharedByte(16), 0);
}

// A run whose press was reported before a menu opened fires inside the menu's loop: the window in
// front when the menu opened keeps the foreground, which the menu needs to hear Esc and the
// clicks elsewhere.
TEST_F(TriggerInWindow, AGestureFiredWhileAMenuIsOpenLeavesTheForegroundToTheMenu) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\marker.cmd\r\n");
  const auto gesture = [this](platform::sim::Milliseconds from) {
    desktop.Cursor().At(from, {500, 300}).LineTo({560, 300}, 5, 5);
    ReportAt(from, 0x0207);
    ReportAt(from + 100, 0x0208);
    application.ProcessMessages();
  };
  form.PM.UserLoopBegan();
  desktop.ClearCalls();
  gesture(desktop.Now());
  EXPECT_EQ(desktop.CallsNamed("ShellExecute").size(), 1u);
  // The window in front when the menu opened gets the foreground back, and no other.
  const auto foregrounds = desktop.CallsNamed("SetForegroundWindow");
  EXPECT_FALSE(foregrounds.empty());
  for (const auto& call : foregrounds) EXPECT_EQ(call.args[0].Number(), kUserWindow) << call.ToString();
  EXPECT_EQ(form.Button1.Caption(), "Start");

  form.PM.UserLoopEnded();
  desktop.ClearCalls();
  gesture(desktop.Now());
  EXPECT_EQ(desktop.CallsNamed("ShellExecute").size(), 1u);
  EXPECT_FALSE(desktop.CallsNamed("SetForegroundWindow").empty()) << "the shuffle after a launch";
}

TEST_F(TriggerInWindow, APlainClickLaunchesNothingAndEndsTheRun) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\marker.cmd\r\n");
  desktop.ClearCalls();
  desktop.Cursor().At(0, {500, 300});
  ReportAt(0, WmMButtonDown);
  ReportAt(80, WmMButtonUp);
  ReportAt(80, kelvo::ReplayMiddle);

  application.ProcessMessages();

  EXPECT_TRUE(desktop.CallsNamed("ShellExecute").empty());
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_TRUE(form.Context.flags.Idle);
  const auto clicks = desktop.CallsNamed("MouseEvent");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].args[0].Number(), MouseEventFMiddleDown);
  EXPECT_EQ(clicks[1].args[0].Number(), MouseEventFMiddleUp);
  EXPECT_EQ(SharedByte(16), 2);
}

// A click of the trigger while a command starts (the script still typing, or its error box open)
// runs a nested run, which launches nothing and stops; the first run's end then starts none.
struct ClickDuringTheCommand {
  const char* name;
  bool scriptSucceeds;
  friend void PrintTo(const ClickDuringTheCommand& c, std::ostream* out) { *out << c.name; }
};

class ClickDuringTheCommandTest : public TriggerInWindow,
                                  public ::testing::WithParamInterface<ClickDuringTheCommand> {};

TEST_P(ClickDuringTheCommandTest, EndsInTheStoppedState) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=1\r\n1=0 \r\na0=*keys abc\r\n");
  desktop.ClearCalls();
  desktop.Cursor().At(0, {500, 300}).LineTo({560, 300}, 5, 5);
  ReportAt(0, WmMButtonDown);
  ReportAt(100, WmMButtonUp);
  desktop.facts.parseScript = [this](const std::string&) {
    ReportAt(desktop.Now(), WmMButtonDown);
    ReportAt(desktop.Now(), WmMButtonUp);
    return GetParam().scriptSucceeds;
  };
  desktop.At(60'000, [this] {
    ADD_FAILURE() << "a run went on after both clicks had ended";
    form.Context.flags.Idle = true;
  });

  application.ProcessMessages();

  EXPECT_EQ(desktop.CallsNamed("ParseScript").size(), 1u);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_LT(desktop.Now(), 1'000u);
}

INSTANTIATE_TEST_SUITE_P(Commands, ClickDuringTheCommandTest,
                         ::testing::Values(ClickDuringTheCommand{"WhileTheScriptTypes", true},
                                           ClickDuringTheCommand{"WhileItsErrorBoxIsOpen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// While a script runs the program handles its messages, and the hook library reports the
// script's own Shift keys; the trigger stays passive throughout, so that a press made meanwhile
// reaches its window whole, and is armed again once the script has ended.
TEST_F(TriggerInWindow, IsPassiveWhileAScriptRuns) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\n");
  std::vector<int> duringTheScript;
  desktop.facts.parseScript = [&](const std::string&) {
    duringTheScript.push_back(SharedByte(16));
    form.UserMessage(kelvo::WmHookEvent, kelvo::ShiftReport, 0);  // a Shift the script pressed
    form.Timer2.Tick();
    duringTheScript.push_back(SharedByte(16));
    form.UserMessage(kelvo::WmHookEvent, kelvo::ShiftReport, static_cast<std::intptr_t>(0xC0000001u));
    duringTheScript.push_back(form.UseMouse.Checked());
    return true;
  };
  desktop.ClearCalls();

  form.Launcher.LaunchCommand("*Sign,,keys Best regards");

  EXPECT_THAT(duringTheScript, ElementsAre(0, 0, 1));
  EXPECT_EQ(SharedByte(16), 2);
  EXPECT_FALSE(form.Context.flags.Suspended);
  EXPECT_THAT(HookCalls(), ::testing::IsEmpty()) << "the script's Shift suspended the trigger";
}

TEST_F(TriggerInWindow, Timer2RunsTheFullScreenTest) {
  Start("[Main]\r\nMB=2\r\nUM=1\r\n");
  constexpr platform::WindowHandle kGame = 0x6A6E;
  desktop.facts.windowRects[kGame] = {0, 0, 1024, 768};
  desktop.facts.windowExStyles[kGame] = WsExTopmost;
  desktop.facts.foregroundWindow = kGame;
  desktop.ClearCalls();

  form.Timer2.Tick();
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_TRUE(form.Context.flags.Suspended);

  desktop.facts.foregroundWindow = kUserWindow;
  form.Timer2.Tick();
  EXPECT_TRUE(form.UseMouse.Checked());
  EXPECT_FALSE(form.Context.flags.Suspended);
  EXPECT_THAT(HookCalls(), ElementsAre("UnInstallHook", "InstallHook"));
}

}  // namespace
}  // namespace ostrel::trigger
