// The start of the program: the single-instance test, and FormCreate's fifteen steps in their
// order, seen as the effects each step has on the desktop and on the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/winapi_numbers.h"
#include "shell/application_start.h"
#include "shell/single_instance.h"
#include "shell_rig.h"
#include "support/expected_design.h"
#include "support/program_version.h"

namespace ostrel::shell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;
using testing::kApplicationWindow;
using testing::kMainIcon;
using testing::kMainWindow;
using winapi::MfByCommand;
using winapi::MfByPosition;
using winapi::NifIcon;
using winapi::NifMessage;
using winapi::NifTip;
using winapi::NimAdd;
using winapi::NimModify;
using winapi::ScClose;
using winapi::ScMinimize;
using winapi::ScRestore;
using winapi::SwHide;
using winapi::WmUser;
using winapi::WsExLayered;

const std::string kRunKey = "\"\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\"";
std::string N(std::uintptr_t number) { return std::to_string(number); }

class StartupSequence : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  TForm1& form = rig.form;

  std::string Folder() const { return rig.folder.Path().string() + "/"; }
};

TEST_F(StartupSequence, RunsItsFifteenStepsInOrderWithTheNestedHandlersOfTheSettings) {
  rig.desktop.facts.majorVersion = 5;
  rig.desktop.SetRegistryValue("\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Ostrel",
                               "C:\\Old\\Ostrel.exe");
  form.Context.flags.CommitRequest = true;
  rig.Start("[Main]\r\nLanguage=Russian\r\nMB=3\r\nUM=1\r\nAR=yes\r\nNum=1\r\n1=0 \r\n");

  const std::string program = rig.folder.Path().string() + "/Ostrel.exe";
  EXPECT_THAT(rig.Trace(), ElementsAreArray(std::vector<std::string>{
      // 1. working directory
      "SetCurrentDirectory(\"" + Folder() + "\")",
      // 2. autostart probe: the value exists, so CheckBox1Click writes it again, quoted
      "ValueExists(" + kRunKey + ", \"Ostrel\")",
      "WriteString(" + kRunKey + ", \"Ostrel\", \"\"" + program + "\"\")",
      // 3. the inline editor leaves nothing on the desktop (checked below)
      // 4. shared block
      "CreateSharedBlock(\"OstrelGlobal\", 20)",
      // 5. version, layered, alpha 0
      "MajorVersion()",
      "SetWindowExStyle(" + N(kMainWindow) + ", " + N(WsExLayered) + ")",
      "LoadLayeredAlpha()",
      "SetLayeredAlpha(" + N(kMainWindow) + ", 0)",
      // 6. dropped files, on List2 (no native window here)
      "DragAcceptFiles(0, 1)",
      // 7. caption
      "caption " + ostrel::testing::kNameAndVersion + " - mouse gestures, by the Ostrel developers",
      // 8. the application window's system menu
      "DeleteSystemMenuItem(" + N(kApplicationWindow) + ", " + N(ScMinimize) + ", " + N(MfByCommand) + ")",
      "DeleteSystemMenuItem(" + N(kApplicationWindow) + ", " + N(ScRestore) + ", " + N(MfByCommand) + ")",
      "DeleteSystemMenuItem(" + N(kApplicationWindow) + ", " + N(ScClose) + ", " + N(MfByCommand) + ")",
      "DeleteSystemMenuItem(" + N(kApplicationWindow) + ", 0, " + N(MfByPosition) + ")",
      // 10. settings: the Russian texts; MB=3's stop pass of Button1Click sends the empty tray
      // data; UM=1 installs the hooks
      "Button1 Старт",
      "NotifyIcon(" + N(NimModify) + ", 0, 0, 0, 0, " + N(kMainIcon) + ", \"\")",
      "InstallHook()",
      // 11. the tray icon
      "NotifyIcon(" + N(NimAdd) + ", " + N(kMainWindow) + ", 1, " + N(NifMessage | NifIcon | NifTip) + ", " +
          N(WmUser + 2) + ", " + N(kMainIcon) + ", \"" + ostrel::testing::kNameAndVersion + "\")",
      // 14. gestures
      "List1 row 0",
      // 15. hooks
      "InstallHook()",
  }));
  // 3, 9, 10, 12 and 13, which leave nothing on the desktop.
  ASSERT_NE(form.Commands.InlineEditor(), nullptr);
  EXPECT_FALSE(form.Commands.InlineEditor()->Visible());
  EXPECT_EQ(form.Commands.InlineEditor()->ParentWindow(), &form.List2);
  EXPECT_FALSE(form.Context.flags.CommitRequest);
  EXPECT_TRUE(form.UseRight.Checked());
  EXPECT_TRUE(form.UseMouse.Checked());
  EXPECT_TRUE(form.CB2.Checked());
  EXPECT_TRUE(form.CheckBox1.Checked());
  EXPECT_EQ(rig.Stored("AR"), "yes");
  const ostrel::testing::DesignedPlace& image = ostrel::testing::ExpectedDesignOf("Image1");
  EXPECT_EQ(form.Preview.ImageBounds, (platform::Rect{0, 0, image.width, image.height}));
  EXPECT_EQ(form.Context.ProgramDirectory, Folder());
  EXPECT_EQ(form.Fade.OsMajorVersion, 5u);
}

TEST_F(StartupSequence, OnAnotherMajorVersionStepFiveOnlyReadsTheVersion) {
  for (const std::uint32_t version : {4u, 6u, 10u}) {
    testing::ShellRig other;
    other.desktop.facts.majorVersion = version;
    other.Start();
    const std::vector<std::string> names = other.desktop.CallNames();
    EXPECT_THAT(names, Contains("MajorVersion")) << version;
    for (const char* layered : {"SetWindowExStyle", "LoadLayeredAlpha", "SetLayeredAlpha"})
      EXPECT_THAT(names, Not(Contains(layered))) << version;
    EXPECT_FALSE(other.form.Fade.Fades());
  }
}

TEST_F(StartupSequence, WithNoStoreAndNoRunValueTheDefaultsStandAndTheHooksAreStillInstalled) {
  rig.Start();
  EXPECT_THAT(rig.desktop.CallNames(),
              ElementsAre("SetCurrentDirectory", "ValueExists", "CreateSharedBlock", "MajorVersion",
                          "DragAcceptFiles", "DeleteSystemMenuItem", "DeleteSystemMenuItem", "DeleteSystemMenuItem",
                          "DeleteSystemMenuItem", "NotifyIcon", "InstallHook"));
  EXPECT_FALSE(form.CheckBox1.Checked());
  EXPECT_FALSE(form.UseMouse.Checked());
  EXPECT_EQ(form.Button1.Caption(), "Start");
  EXPECT_EQ(form.SE.Text(), "15");
  EXPECT_FALSE(std::filesystem::exists(rig.folder.Store()));
}

TEST(SingleInstance, ASecondStartEndsWithExitCodeZeroBeforeAnythingElse) {
  platform::sim::SimDesktop desktop;
  desktop.facts.heldEvents.insert("Ostrel_MESSAGE");
  try {
    EndUnlessAlone(desktop, desktop);
    FAIL() << "the second instance went on";
  } catch (const platform::ProcessExit& exit) {
    EXPECT_EQ(exit.exitCode, 0u);
  }
  // It asks the running instance for its window before it ends.
  EXPECT_THAT(desktop.CallNames(), ElementsAre("AcquireInstanceEvent", "BroadcastMessage", "ExitProcess"));
  EXPECT_EQ(desktop.Calls()[0].ToString(), "0 AcquireInstanceEvent(\"Ostrel_MESSAGE\", 10)");
  EXPECT_EQ(desktop.Calls()[1].ToString(),
            "0 BroadcastMessage(" + std::to_string(desktop.RegisterWindowMessage("Ostrel_SHOW_WINDOW")) + ")");
}

TEST(SingleInstance, TheFirstStartHoldsTheEventAndGoesOnToTheApplication) {
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  EndUnlessAlone(desktop, desktop);
  EXPECT_TRUE(desktop.facts.heldEvents.contains("Ostrel_MESSAGE"));

  RunApplication(services, nullptr, kMainIcon);

  // The form was created (its start-up added the icon), then shown by the loop, and its first
  // activation hid it again.
  const std::vector<std::string> names = desktop.CallNames();
  ASSERT_GE(names.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(names.end() - 4, names.end()),
              ElementsAre("NotifyIcon", "InstallHook", "ShowWindow", "ShowWindow"));
  EXPECT_EQ(desktop.CallsNamed("ShowWindow")[0].args[1].Number(), SwHide);
  EXPECT_THAT(names, Not(Contains("ExitProcess")));
}

}  // namespace
}  // namespace ostrel::shell
