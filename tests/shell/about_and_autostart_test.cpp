// The about box in both languages, and the autostart value: written quoted, deleted, probed at
// start-up, and a refused write reported without stopping the start-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/winapi_numbers.h"
#include "shell/about_box.h"
#include "shell/autostart.h"
#include "shell_rig.h"
#include "support/program_version.h"

namespace ostrel::shell {
namespace {

using ::testing::ElementsAre;
using testing::kMainWindow;

const std::string kRunKey = "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST(AboutBox, ShowsItsLinesInTheCurrentLanguageOwnedByTheMainWindowWithOkOnly) {
  testing::ShellRig rig;
  rig.Start();
  rig.form.Button7.UserClicked();
  rig.form.Lang.UserPicked(1);
  rig.form.Button7.UserClicked();

  const auto boxes = rig.desktop.CallsNamed("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  const std::string english = std::string(20, ' ') + ostrel::testing::kNameAndVersion + "\r\n\r\nMade by the Ostrel developers\r\n"
                              "Greetings to everyone who draws with the mouse\r\n\r\n" +
                              std::string(19, ' ') + "Thanx 4 testing!";
  const std::string russian = std::string(25, ' ') + ostrel::testing::kNameAndVersion + "\r\n\r\nСделано разработчиками Ostrel\r\n"
                              "Привет всем, кто рисует мышью\r\n\r\n" + std::string(18, ' ') +
                              "Пасиб за тестирование!";
  EXPECT_EQ(boxes[0].args, (platform::sim::Args{kMainWindow, english, "About", winapi::MbOk}));
  EXPECT_EQ(boxes[1].args, (platform::sim::Args{kMainWindow, russian, "О программе", winapi::MbOk}));
}

TEST(AboutBox, NoBoxForAnyOtherLanguageIndex) {
  EXPECT_FALSE(AboutTextOf(2).has_value());
  EXPECT_FALSE(AboutTextOf(-1).has_value());
  testing::ShellRig rig;
  rig.Start();
  rig.form.Context.LanguageIndex = 2;
  rig.form.Button7.UserClicked();
  EXPECT_TRUE(rig.desktop.CallsNamed("MessageBox").empty());
}

class AutostartTest : public ::testing::Test {
 protected:
  testing::ShellRig rig;
  TForm1& form = rig.form;
  std::string Program() const { return rig.folder.Path().string() + "/Ostrel.exe"; }
};

TEST_F(AutostartTest, TickingWritesTheQuotedPathAndClearingDeletesTheValue) {
  rig.desktop.facts.moduleFileName = "C:\\Program Files\\Ostrel\\Ostrel.exe";
  rig.Start();
  EXPECT_FALSE(form.CheckBox1.Checked());
  rig.Forget();

  form.CheckBox1.UserClicked();
  EXPECT_EQ(rig.desktop.RegistryValue(kRunKey, "Ostrel"), "\"C:\\Program Files\\Ostrel\\Ostrel.exe\"");
  form.CheckBox1.UserClicked();
  EXPECT_EQ(rig.desktop.RegistryValue(kRunKey, "Ostrel"), std::nullopt);
  // Clearing it again, with no value left, changes nothing and reports nothing.
  form.CheckBox1.SetChecked(true);
  form.CheckBox1.SetChecked(false);
  form.CheckBox1.SetChecked(false);
  EXPECT_THAT(rig.desktop.CallNames(),
              ElementsAre("WriteString", "DeleteValue", "WriteString", "DeleteValue"));
  EXPECT_TRUE(rig.desktop.CallsNamed("MessageBox").empty());
}

TEST_F(AutostartTest, AStaleValueIsRewrittenWithTheCurrentPathAtStartup) {
  rig.desktop.SetRegistryValue(kRunKey, "OSTREL", "D:\\old place\\Ostrel.exe");
  rig.Start();
  EXPECT_TRUE(form.CheckBox1.Checked());
  EXPECT_EQ(rig.desktop.RegistryValue(kRunKey, "Ostrel"), "\"" + Program() + "\"");
}

TEST_F(AutostartTest, ARefusedWriteIsShownInTheErrorBoxTheBoxStaysTickedAndStartupGoesOn) {
  rig.desktop.SetRegistryValue(kRunKey, "Ostrel", "x");
  rig.desktop.facts.registryRefusesWrites = true;
  rig.Start();
  const auto boxes = rig.desktop.CallsNamed("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].args, (platform::sim::Args{kMainWindow, "Failed to set data for 'Ostrel'", "Ostrel",
                                                 winapi::MbOk | winapi::MbIconError}));
  EXPECT_TRUE(form.CheckBox1.Checked());
  EXPECT_EQ(rig.desktop.CallNames().back(), "InstallHook") << "the start-up went on to its end";
}

TEST(AutostartCommand, IsTheFullFileNameBetweenDoubleQuotes) {
  EXPECT_EQ(AutostartCommand("C:\\Program Files\\Ostrel\\Ostrel.exe"), "\"C:\\Program Files\\Ostrel\\Ostrel.exe\"");
  EXPECT_EQ(AutostartCommand("C:\\O\\Ostrel.exe"), "\"C:\\O\\Ostrel.exe\"");
}

}  // namespace
}  // namespace ostrel::shell
