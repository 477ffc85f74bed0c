// Installed as a Windows user installs it, in a fresh prefix: the installer, run silently, puts
// the program into the user's own programs folder with a Start-menu shortcut and an entry in the
// "Apps" list; the installed program runs and ends by its close request; an upgrade keeps the
// user's Gesture.ini and ends a running Ostrel first; the uninstaller ends a running Ostrel by
// its close request, removes the program's files, its shortcut, its entry and its autostart
// value, and keeps Gesture.ini unless the user ticks "Also remove my gestures".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/harness/polling.h"
#include "e2e/harness/screenshot.h"
#include "e2e/harness/wine_registry.h"
#include "e2e/harness/wine_test.h"
#include "e2e/harness/windows_path.h"

namespace ostrel::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Optional;

constexpr char kUninstallKey[] = R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel)";
constexpr char kRunKey[] = R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Run)";
// The installed program's files, as they ship; the uninstaller sits beside them.
constexpr const char* kShippedFiles[] = {"Ostrel.exe", "Kelvo.dll", "parser.dll", "README.txt"};
constexpr char kUninstaller[] = "Uninstall.exe";

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

class InstallerTest : public WineTest {
 protected:
  WineSessionOptions SessionOptions() const override {
    return {.prefixFolder = InstallerWinePrefixFolder(), .freshPrefix = true};
  }

  void SetUp() override {
    WineTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(std::filesystem::exists(package_.setupExe))
        << package_.setupExe << ": build the win32 preset";
    installLocation_ = Expand("LOCALAPPDATA") + R"(\Programs\Ostrel)";
    folder_ = UnixPath(installLocation_);
    shortcut_ = UnixPath(Expand("APPDATA") + R"(\Microsoft\Windows\Start Menu\Programs\Ostrel.lnk)");
  }

  // A variable of Wine's environment, as cmd expands it.
  std::string Expand(const std::string& variable) {
    const CommandResult result = session().RunWine({"cmd", "/c", "echo", "%" + variable + "%"}, 15s);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return FirstLine(result.out);
  }

  // Where a path of the prefix's drives is on this machine.
  std::filesystem::path UnixPath(const std::string& windowsPath) {
    const CommandResult result = session().RunWine({"winepath", "-u", windowsPath}, 15s);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return FirstLine(result.out);
  }

  ::testing::AssertionResult InstallSilently() {
    const CommandResult result = session().RunWine({WindowsPath(package_.setupExe), "/S"}, 60s);
    if (result.timedOut) return ::testing::AssertionFailure() << "the installer did not end";
    if (result.exitCode != 0)
      return ::testing::AssertionFailure() << "the installer ended with " << result.exitCode;
    return ::testing::AssertionSuccess();
  }

  // Starts the installed Ostrel.exe in its folder and waits for its main window.
  ::testing::AssertionResult StartInstalled() {
    installed_ = &session().StartWine({"Ostrel.exe"}, folder_, outputFolder() / "program.log");
    std::optional<int> exitCode;
    const bool shown = PollUntil(
        [&] {
          exitCode = installed_->ExitCode();
          return exitCode || probe().WaitWindow(500ms);
        },
        15s, 0ms);
    if (exitCode)
      return ::testing::AssertionFailure() << "Ostrel.exe ended with " << *exitCode << " at start";
    if (!shown) return ::testing::AssertionFailure() << "no main window within 15 s";
    return ::testing::AssertionSuccess();
  }

  // The uninstaller copies itself aside and returns at once; the copy removes the program. Done
  // when its last step, the removal of the "Apps" entry, is.
  ::testing::AssertionResult WaitForUninstall() {
    if (PollUntil([&] { return !RegistryKeyExists(session(), kUninstallKey); }, 30s, 200ms))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the uninstaller did not finish within 30 s";
  }

  const Win32Package package_ = BuiltWin32Package();
  std::string installLocation_;  // as Windows names it
  std::filesystem::path folder_;
  std::filesystem::path shortcut_;
  ChildProcess* installed_ = nullptr;
};

TEST_F(InstallerTest, InstallsForTheUserUpgradesKeepingGesturesAndUninstallsARunningOstrel) {
  ASSERT_TRUE(InstallSilently());
  for (const char* name : kShippedFiles)
    EXPECT_EQ(ReadBytes(folder_ / name), ReadBytes(package_.programFolder / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder_ / kUninstaller));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Gesture.ini")) << "the installer ships none";
  EXPECT_TRUE(std::filesystem::exists(shortcut_)) << shortcut_;
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "DisplayName"), Optional(std::string("Ostrel")));
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "DisplayVersion"), Optional(package_.version));
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "InstallLocation"), Optional(installLocation_));
  const std::string uninstaller = installLocation_ + "\\" + kUninstaller;
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "UninstallString"),
              Optional("\"" + uninstaller + "\""));
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "QuietUninstallString"),
              Optional("\"" + uninstaller + "\" /S"));

  // The installed program runs, records nothing and ends by its close request, which saves the
  // language and the scale beside it: the folder is the user's to write.
  ASSERT_TRUE(StartInstalled());
  probe().Close();
  EXPECT_THAT(installed_->WaitFor(10s), Optional(0));
  EXPECT_THAT(ReadBytes(folder_ / "Gesture.ini"), Optional(HasSubstr("Language=English")));

  // An upgrade over it keeps the Gesture.ini the user has since.
  const std::string gestures = ReadFixture("installed.ini");
  std::ofstream(folder_ / "Gesture.ini", std::ios::binary) << gestures;
  ASSERT_TRUE(InstallSilently());
  EXPECT_THAT(ReadBytes(folder_ / "Gesture.ini"), Optional(gestures));
  EXPECT_EQ(ReadBytes(folder_ / "Ostrel.exe"), ReadBytes(package_.programFolder / "Ostrel.exe"));

  // An upgrade while Ostrel runs ends it by its close request first: its files are in use.
  ASSERT_TRUE(StartInstalled());
  ASSERT_TRUE(InstallSilently());
  EXPECT_THAT(installed_->WaitFor(10s), Optional(0));

  // With the gestures loaded, the window as the README shows it.
  ASSERT_TRUE(StartInstalled());
  ASSERT_TRUE(ShowFromTray());
  EXPECT_TRUE(PollUntil([&] { return probe().Rows("List1").rows.size() == 4; }, 10s));
  probe().Select("List1", 2);
  probe().Select("List2", 2);
  EXPECT_TRUE(PollUntil(
      [&] { return probe().Rows("List1").selection == 2 && probe().Rows("List2").selection == 2; },
      5s));
  // The pointer away from the window, so that no tooltip covers it.
  const Bounds window = probe().List().window.outer;
  input().MouseMove({window.left + window.width + 20, window.top + window.height + 20});
  std::this_thread::sleep_for(1s);  // the drawing reaches the screen, a shown tooltip goes
  TakeWindowScreenshot(session(), window, outputFolder() / "window.png");

  // Uninstalled while it runs, in Russian now and with its autostart value set: the program ends
  // by its close request (which saves the language), its files and traces go, the gestures stay.
  probe().Select("Lang", 1);
  ASSERT_TRUE(PollUntil([&] { return probe().List().Find("Button1")->text == "Старт"; }, 5s));
  probe().Click("CheckBox1");
  ASSERT_TRUE(PollUntil([&] { return ReadRegistryString(session(), kRunKey, "Ostrel").has_value(); }, 10s, 200ms))
      << "Autoload wrote no autostart value";
  const CommandResult uninstall = session().RunWine({uninstaller, "/S"}, 30s);
  ASSERT_EQ(uninstall.exitCode, 0) << uninstall.err;
  ASSERT_TRUE(WaitForUninstall());
  EXPECT_THAT(installed_->WaitFor(10s), Optional(0));
  for (const char* name : kShippedFiles) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  EXPECT_FALSE(std::filesystem::exists(folder_ / kUninstaller));
  EXPECT_FALSE(std::filesystem::exists(shortcut_));
  EXPECT_EQ(ReadRegistryString(session(), kRunKey, "Ostrel"), std::nullopt);
  const auto kept = ReadBytes(folder_ / "Gesture.ini");
  ASSERT_TRUE(kept) << "Gesture.ini was removed";
  EXPECT_THAT(*kept, HasSubstr("a2=http://example.org/"));
  EXPECT_THAT(*kept, HasSubstr("3=Minimise,,window minimize"));
  EXPECT_THAT(*kept, HasSubstr("Language=Russian")) << "ended without its close request";
}

TEST_F(InstallerTest, ItsPagesStartOstrelAtTheEndAndRemoveTheGesturesWhenTheUserTicksTheBox) {
  // Through the installer's pages: the folder as offered, then the finish page with its "Run
  // Ostrel now" ticked as offered.
  session().StartWine({WindowsPath(package_.setupExe)}, {}, outputFolder() / "installer.log");
  const std::string kSetup = "Ostrel " + package_.version + " Setup";
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Install"); }, 20s, 200ms))
      << "no folder page";
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Finish"); }, 30s, 200ms))
      << "no finish page";
  ASSERT_TRUE(probe().WaitWindow(15s)) << "Ostrel did not start at the end";
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Ostrel.exe"));
  std::ofstream(folder_ / "Gesture.ini", std::ios::binary) << ReadFixture("installed.ini");

  // Through the uninstaller's page, with the box ticked: the running Ostrel ends first, so that
  // what it saves as it ends goes too.
  session().StartWine({installLocation_ + "\\" + kUninstaller}, {}, outputFolder() / "uninstaller.log");
  const std::string kUninstall = "Ostrel " + package_.version + " Uninstall";
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kUninstall, "Also remove my gestures"); }, 20s, 200ms))
      << "no uninstaller page with the box";
  ASSERT_TRUE(probe().Press(kUninstall, "Uninstall"));
  ASSERT_TRUE(WaitForUninstall());
  EXPECT_FALSE(probe().WaitWindow(0ms)) << "Ostrel still runs";
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Gesture.ini"));
  EXPECT_FALSE(std::filesystem::exists(folder_)) << "the emptied folder stays behind";
}

}  // namespace
}  // namespace ostrel::e2e
