// The end of the program: every close request removes the hooks, stores the language and the
// scale, removes the tray icon and ends the process, also from inside a running loop; the end of
// the logon saves at the system's question and ends only when the session does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "shell_rig.h"
#include "support/program_version.h"

namespace ostrel::shell {
namespace {

using ::testing::ElementsAre;
using testing::kMainIcon;
using testing::kMainWindow;

const std::string kStore = "[Main]\r\nLanguage=English\r\nScale=8\r\nNum=1\r\n1=0 90 \r\n";

class ProgramExitTest : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  TForm1& form = rig.form;

  // Runs the action, which must end the process; returns the calls from the action on.
  std::vector<std::string> EndsTheProcess(const std::function<void()>& action) {
    rig.Forget();
    try {
      action();
      ADD_FAILURE() << "the process did not end";
    } catch (const platform::ProcessExit& exit) {
      EXPECT_EQ(exit.exitCode, 0u);
    }
    return rig.Trace();
  }
  // The tray data holds the icon shown at that moment.
  static std::vector<std::string> ShutdownCalls(platform::IconHandle icon = kMainIcon) {
    return {"UnInstallHook()", "UnInstallHookKB()",
            "NotifyIcon(" + std::to_string(winapi::NimDelete) + ", " + std::to_string(kMainWindow) + ", 1, " +
                std::to_string(winapi::NifMessage | winapi::NifIcon | winapi::NifTip) + ", " +
                std::to_string(winapi::WmUser + 2) + ", " + std::to_string(icon) + ", \"" +
                ostrel::testing::kNameAndVersion + "\")",
            "ExitProcess(0)"};
  }
  static std::vector<std::string> Last(const std::vector<std::string>& trace, std::size_t count) {
    EXPECT_GE(trace.size(), count);
    return std::vector<std::string>(trace.end() - static_cast<std::ptrdiff_t>(std::min(count, trace.size())), trace.end());
  }
};

TEST_F(ProgramExitTest, TheCloseQueryUnhooksSavesLanguageAndScaleDeletesTheIconAndEnds) {
  rig.Start(kStore);
  form.Lang.UserPicked(1);
  form.SE.UserTextChanged("12");
  form.Context.flags.Idle = false;
  form.Context.flags.ReplayRunning = true;
  form.Context.flags.StartPointDrag = true;

  EXPECT_EQ(EndsTheProcess([&] { form.UserCloseRequested(); }), ShutdownCalls());
  EXPECT_EQ(rig.Stored("Language"), "Russian");
  EXPECT_EQ(rig.Stored("Scale"), "12");
  EXPECT_TRUE(form.Context.flags.Idle);
  EXPECT_FALSE(form.Context.flags.ReplayRunning);
  EXPECT_FALSE(form.Context.flags.StartPointDrag);
}

TEST_F(ProgramExitTest, TheTrayMenusExitStopsTheLoopsAndClosesTheWindow) {
  rig.Start(kStore);
  form.Context.flags.ReplayRunning = true;
  EXPECT_EQ(EndsTheProcess([&] { form.Exit1.UserClicked(); }), ShutdownCalls());
  EXPECT_EQ(rig.Stored("Language"), "English");
  EXPECT_EQ(rig.Stored("Scale"), "8");
}

TEST_F(ProgramExitTest, AScaleThatIsNoWholeNumberLeavesTheStoredScale) {
  rig.Start(kStore);
  // The scale's own handler leaves such a text where it cannot convert it.
  for (const char* text : {"-", "1.5", "x"}) {
    form.SE.UserTextChanged(text);
    EndsTheProcess([&] { form.UserCloseRequested(); });
    EXPECT_EQ(rig.Stored("Scale"), "8") << text;
  }
}

TEST_F(ProgramExitTest, ARefusedStoreWriteIsShownAndTheProcessStillEnds) {
  rig.Start(kStore);
  // A folder where the file should be: no write can replace it.
  std::filesystem::remove(rig.folder.Store());
  std::filesystem::create_directory(rig.folder.Store());

  const std::vector<std::string> trace = EndsTheProcess([&] { form.UserCloseRequested(); });
  ASSERT_EQ(trace.size(), 5u);
  EXPECT_EQ(trace[2].rfind("MessageBox(" + std::to_string(kMainWindow) + ", \"Unable to write to", 0), 0u)
      << trace[2];
  EXPECT_EQ(trace.back(), "ExitProcess(0)");
}

TEST_F(ProgramExitTest, TheQueryAtTheEndOfTheLogonSavesAndLetsItEndAndTheProgramGoesOn) {
  rig.Start(kStore);
  form.Lang.UserPicked(1);
  form.SE.UserTextChanged("12");
  rig.Forget();
  EXPECT_TRUE(form.UserQueryEndSession());
  EXPECT_THAT(rig.Trace(), ::testing::IsEmpty()) << "no hook removed, no icon deleted, no end";
  EXPECT_EQ(rig.Stored("Language"), "Russian");
  EXPECT_EQ(rig.Stored("Scale"), "12");
  // Another program cancelled the logoff: nothing changes.
  form.UserEndSession(false);
  EXPECT_THAT(rig.Trace(), ::testing::IsEmpty());
  EXPECT_TRUE(form.Context.flags.Idle);
}

TEST_F(ProgramExitTest, TheEndOfTheSessionUnhooksDeletesTheIconAndEnds) {
  rig.Start(kStore);
  form.UserQueryEndSession();
  EXPECT_EQ(EndsTheProcess([&] { form.UserEndSession(true); }), ShutdownCalls());
}

TEST_F(ProgramExitTest, ARefusedWriteAtTheEndOfTheLogonShowsNoBoxAndKeepsTheFile) {
  rig.Start(kStore);
  form.SE.UserTextChanged("12");
  std::filesystem::permissions(rig.folder.Store(), std::filesystem::perms::owner_read);
  rig.Forget();
  EXPECT_TRUE(form.UserQueryEndSession());
  std::filesystem::permissions(rig.folder.Store(), std::filesystem::perms::owner_all);
  EXPECT_THAT(rig.Trace(), ::testing::IsEmpty()) << "a box would hold the session";
  EXPECT_EQ(rig.Stored("Scale"), "8");
}

TEST_F(ProgramExitTest, ACloseDuringARecognizerRunEndsTheProcessFromInsideTheRun) {
  rig.Start(kStore);
  form.SE.UserTextChanged("20");
  bool runWasOn = false;
  rig.desktop.After(50, [&] {
    runWasOn = !form.Context.flags.Idle && form.Button1.Caption() == "Waiting...";
    form.UserCloseRequested();
  });
  const std::vector<std::string> trace = EndsTheProcess([&] { form.Button1.UserClicked(); });
  EXPECT_EQ(Last(trace, 4), ShutdownCalls(rig.desktop.facts.questionIcon));
  EXPECT_TRUE(runWasOn);
  EXPECT_EQ(rig.Stored("Language"), "English");
  EXPECT_EQ(rig.Stored("Scale"), "20");
}

TEST_F(ProgramExitTest, ACloseDuringARecordingEndsTheProcessFromInsideTheRecording) {
  rig.Start(kStore);
  form.Lang.UserPicked(1);
  bool recording = false;
  rig.desktop.After(50, [&] {
    recording = !form.Context.flags.Idle && form.Button2.Caption() == "Записывается";
    form.UserCloseRequested();
  });
  const std::vector<std::string> trace = EndsTheProcess([&] { form.Button2.UserClicked(); });
  EXPECT_TRUE(recording);
  // The recorder put the cursor in the middle of the screen first.
  EXPECT_EQ(Last(trace, 4), ShutdownCalls());
  EXPECT_EQ(rig.Stored("Language"), "Russian");
  EXPECT_EQ(rig.Stored("Scale"), "8");
}

}  // namespace
}  // namespace ostrel::shell
