// The recognizer inside the main window: Button1's click runs it, the tray data it sends is the
// main window's, and a stored gesture fires from the window's own table and lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim/sim_desktop.h"
#include "platform/winapi_numbers.h"
#include "recognition_rig.h"
#include "shell/gest.h"
#include "support/main_window_on_sim.h"
#include "support/program_version.h"
#include "support/temp_directory.h"

namespace ostrel::recognition {
namespace {

using platform::sim::Args;
using testing::kMainWindow;
using winapi::NifIcon;
using winapi::NifMessage;
using winapi::NifTip;
using winapi::NimModify;
using winapi::SwShowNormal;
using winapi::WmUser;

using ostrel::testing::kProgramIcon;

// Each test loads a store, schedules the cursor path and the events of the run in virtual time,
// and then clicks Button1. That click returns when the run is over, so whatever has to happen or
// be observed during the run must be scheduled before it.
class RecognizerInWindowTest : public ::testing::Test, public ostrel::testing::MainWindowOnSim {
 protected:
  // ClearCalls comes last, so the calls made while the window was created are dropped and the
  // counts in a test begin with its own actions.
  void Start(const std::string& store) {
    form.AttachPeer(std::make_unique<testing::HandleOnlyFormPeer>());
    CreateWindowOver(store);
    desktop.ClearCalls();
  }
  // The arguments expected of a NotifyIcon call; the two states of a run differ in the icon alone.
  Args Tray(platform::IconHandle icon) {
    return {NimModify, kMainWindow, 1, NifMessage | NifIcon | NifTip,
            WmUser + 2, icon, ostrel::testing::kNameAndVersion};
  }
};

TEST_F(RecognizerInWindowTest, AUserClickStartsARunThatFiresTheStoredGestureOnTheRelease) {
  // Gesture keys count from 1 and command keys from 0, so the command of gesture 2 is a1. The path
  // below goes 30 pixels right and 30 down, which is 0 then 270: the second row, index 1.
  Start("[Main]\r\nNum=2\r\n1=90 \r\na0=C:\\up.exe\r\n2=0 270 \r\na1=C:\\Tools\\app.exe\r\n");
  desktop.Cursor().At(0, {400, 300}).At(15, {430, 300}).At(35, {430, 330});
  std::string captionWhileRunning;
  desktop.At(20, [&] { captionWhileRunning = form.Button1.Caption(); });
  desktop.At(45, [&] { form.Context.flags.TriggerReleased = true; });

  form.Button1.UserClicked();

  EXPECT_EQ(captionWhileRunning, "Waiting...");
  const auto icons = desktop.CallsNamed("NotifyIcon");
  // One call for the start with the question icon, one for the stop with the program's own.
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].args, Tray(desktop.facts.questionIcon));
  EXPECT_EQ(icons[1].args, Tray(kProgramIcon));
  const auto launches = desktop.CallsNamed("ShellExecute");
  ASSERT_EQ(launches.size(), 1u);
  // The fifth argument is the folder of the command, cut from its path with the closing backslash
  // kept.
  EXPECT_EQ(launches[0].args, (Args{0, nullptr, "C:\\Tools\\app.exe", nullptr, "C:\\Tools\\", SwShowNormal}));
  EXPECT_EQ(form.List1.ItemIndex(), 1);
  EXPECT_EQ(form.List2.ItemIndex(), 1);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_TRUE(form.Context.flags.Idle);
}

TEST_F(RecognizerInWindowTest, ASecondClickStopsTheRunInTheStoredLanguageWithoutLaunching) {
  Start("[Main]\r\nLanguage=Russian\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n");
  desktop.Cursor().At(0, {400, 300}).At(15, {430, 300});
  std::string captionWhileRunning;
  desktop.At(20, [&] { captionWhileRunning = form.Button1.Caption(); });
  // This click is delivered while the outer click is still polling. The drawn path already matches
  // the gesture, but TriggerReleased is not set, so the run stops without a launch or a selection.
  desktop.At(45, [&] { form.Button1.UserClicked(); });

  form.Button1.UserClicked();

  EXPECT_EQ(captionWhileRunning, "Ожидание");
  EXPECT_EQ(form.Button1.Caption(), "Старт");
  EXPECT_TRUE(desktop.CallsNamed("ShellExecute").empty());
  EXPECT_EQ(desktop.CallsNamed("NotifyIcon").back().args, Tray(kProgramIcon));
  EXPECT_EQ(form.List1.ItemIndex(), -1);
}

TEST_F(RecognizerInWindowTest, AFiringWithAScaleThatIsNoNumberRunsItsCommandAndStopsQuietly) {
  Start("[Main]\r\nNum=1\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n");
  form.SE.UserTextChanged("-");  // the field's own change reports it
  // Drops the message box that the field's change raised; the check for no MessageBox below then
  // covers the firing alone.
  desktop.ClearCalls();
  desktop.Cursor().At(0, {400, 300}).At(15, {430, 300});
  desktop.At(45, [&] { form.Context.flags.TriggerReleased = true; });

  form.Button1.UserClicked();

  EXPECT_EQ(desktop.CallsNamed("ShellExecute").size(), 1u);
  EXPECT_TRUE(desktop.CallsNamed("MessageBox").empty());
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_EQ(desktop.CallsNamed("NotifyIcon").back().args, Tray(kProgramIcon));
  EXPECT_TRUE(form.Context.flags.Idle);
}

TEST_F(RecognizerInWindowTest, ARecordingMadeWhileAFiredScriptShowsItsBoxLeavesTheStoppedState) {
  // A command that begins with an asterisk goes to the script parser, which lets the callback
  // below act in the middle of the firing.
  Start("[Main]\r\nNum=1\r\n1=0 \r\na0=*Box,,message hello\r\n");
  desktop.Cursor().At(0, {400, 300}).At(15, {430, 300});
  desktop.At(45, [&] { form.Context.flags.TriggerReleased = true; });
  // The script's box is open: the user records a gesture and ends the recording with Esc.
  desktop.facts.parseScript = [&](const std::string&) {
    // The Esc must be scheduled before Button2 is clicked, because that click returns when the
    // recording has ended.
    desktop.After(20, [&] { form.UserKeyPress(27); });
    form.Button2.UserClicked();
    return true;
  };

  form.Button1.UserClicked();

  // The recording was added to the table beside the stored gesture, although it was made inside a
  // firing.
  EXPECT_EQ(form.Table().GestureCount, 2);
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_EQ(desktop.CallsNamed("NotifyIcon").back().args, Tray(kProgramIcon));
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_TRUE(form.Button1.Enabled());
}

}  // namespace
}  // namespace ostrel::recognition
