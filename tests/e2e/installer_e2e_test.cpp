// Installed as a Windows user installs it, in a fresh prefix: the installer, run silently, puts
// the program into the user's own programs folder with a Start-menu shortcut and an entry in the
// "Apps" list; the installed program runs and ends by its close request; an upgrade keeps the
// user's Gesture.ini and ends a running Ostrel first; the uninstaller ends a running Ostrel by
// its close request, removes the program's files, its shortcut, its entry and its autostart
// value, and keeps Gesture.ini unless the user ticks "Also remove my gestures". An upgrade that
// cannot replace a file leaves the installation as it was; both act only on their own folder's
// Ostrel; an uninstaller that cannot remove a file says so and leaves it for the next start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
constexpr char kRunOnceKey[] = R"(HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce)";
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

std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The exit codes: the installation left as it was; an uninstall that a restart completes (3010,
// of which Wine hands on the low byte).
constexpr int kExitUnchanged = 2;
constexpr int kExitRestartCompletes = 3010 & 0xFF;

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

  ::testing::AssertionResult InstallSilently(const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{WindowsPath(package_.setupExe), "/S"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    const CommandResult result = session().RunWine(arguments, 60s);
    if (result.timedOut) return ::testing::AssertionFailure() << "the installer did not end";
    if (result.exitCode != 0)
      return ::testing::AssertionFailure() << "the installer ended with " << result.exitCode;
    return ::testing::AssertionSuccess();
  }

  // Starts the installed Ostrel.exe in its folder (or the one in another folder) and waits for
  // its main window.
  ::testing::AssertionResult StartInstalled(const std::optional<std::filesystem::path>& folder = {}) {
    installed_ = &session().StartWine({"Ostrel.exe"}, folder.value_or(folder_), outputFolder() / "program.log");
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

  // The uninstaller started without _?= copies itself aside and returns at once; the copy removes
  // the program. Done when its last step, the removal of the "Apps" entry, is.
  ::testing::AssertionResult WaitForUninstall() {
    if (PollUntil([&] { return !RegistryKeyExists(session(), kUninstallKey); }, 30s, 200ms))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the uninstaller did not finish within 30 s";
  }

  // The uninstaller in the silent form the README gives, which waits for the uninstall.
  CommandResult UninstallSilently(const std::string& location) {
    return session().RunWine({location + "\\" + kUninstaller, "/S", "_?=" + location}, 60s);
  }

  // A running program cannot delete its own file: the uninstaller's goes right after it ended.
  bool UninstallerGoes(const std::filesystem::path& folder) {
    return PollUntil([&] { return !std::filesystem::exists(folder / kUninstaller); }, 15s, 100ms);
  }

  // Another program holds the files (Windows paths) open, so that they can be neither replaced
  // nor removed, until the returned process is stopped.
  ChildProcess& HoldOpen(const std::vector<std::string>& files) {
    const std::filesystem::path log = outputFolder() / ("filehold" + std::to_string(++holders_) + ".log");
    std::vector<std::string> arguments{WindowsPath(binaries().uiprobeExe.parent_path() / "filehold.exe")};
    arguments.insert(arguments.end(), files.begin(), files.end());
    ChildProcess& holder = session().StartWine(arguments, {}, log);
    const bool held = PollUntil(
        [&] { return ReadBytes(log).value_or("").find("held") != std::string::npos || holder.ExitCode(); }, 15s);
    EXPECT_TRUE(held && !holder.ExitCode()) << "filehold did not hold the files: " << ReadBytes(log).value_or("");
    return holder;
  }

  // Whether one of the texts of the windows of that caption holds the part.
  bool ShowsText(const std::string& caption, const std::string& part) {
    for (const std::string& text : probe().Texts(caption))
      if (text.find(part) != std::string::npos) return true;
    return false;
  }

  const Win32Package package_ = BuiltWin32Package();
  std::string installLocation_;  // as Windows names it
  std::filesystem::path folder_;
  std::filesystem::path shortcut_;
  ChildProcess* installed_ = nullptr;
  int holders_ = 0;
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
              Optional("\"" + uninstaller + "\" /S _?=" + installLocation_));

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
  const CommandResult uninstall = UninstallSilently(installLocation_);
  ASSERT_EQ(uninstall.exitCode, 0) << uninstall.err;
  // Its result is the uninstall's: all is done when it returns.
  EXPECT_FALSE(RegistryKeyExists(session(), kUninstallKey));
  EXPECT_THAT(installed_->WaitFor(10s), Optional(0));
  for (const char* name : kShippedFiles) EXPECT_FALSE(std::filesystem::exists(folder_ / name)) << name;
  EXPECT_TRUE(UninstallerGoes(folder_));
  EXPECT_FALSE(std::filesystem::exists(shortcut_));
  EXPECT_EQ(ReadRegistryString(session(), kRunKey, "Ostrel"), std::nullopt);
  EXPECT_THAT(FileNames(folder_), ::testing::ElementsAre("Gesture.ini"));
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

TEST_F(InstallerTest, AnUpgradeThatCannotReplaceAFileLeavesTheInstallationAsItWas) {
  ASSERT_TRUE(InstallSilently());
  // The installation as an older version left it, running: other bytes in each file (trailing
  // bytes, which leave the binaries working), its version listed.
  std::vector<std::string> installed(std::begin(kShippedFiles), std::end(kShippedFiles));
  installed.push_back(kUninstaller);
  std::map<std::string, std::string> old;
  for (const std::string& name : installed) {
    old[name] = ReadBytes(folder_ / name).value_or("") + "old " + name;
    std::ofstream(folder_ / name, std::ios::binary) << old[name];
  }
  ASSERT_EQ(session().RunWine({"reg", "add", kUninstallKey, "/v", "DisplayVersion", "/d", "1.44", "/f"}, 15s).exitCode, 0);
  const auto expectAsItWas = [&] {
    for (const std::string& name : installed)
      EXPECT_TRUE(ReadBytes(folder_ / name) == old[name]) << name << " was replaced or removed";
    // Nothing beside them but what the running Ostrel saved as it ended.
    std::set<std::string> names(installed.begin(), installed.end());
    names.insert("Gesture.ini");
    EXPECT_EQ(FileNames(folder_), names);
    EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "DisplayVersion"), Optional(std::string("1.44")));
  };
  ASSERT_TRUE(StartInstalled());

  // Ostrel.exe held open by another program: the silent upgrade ends with an error, writes
  // nothing and starts again the Ostrel it ended.
  ChildProcess& holder = HoldOpen({installLocation_ + R"(\Ostrel.exe)"});
  const CommandResult upgrade = session().RunWine({WindowsPath(package_.setupExe), "/S"}, 60s);
  EXPECT_EQ(upgrade.exitCode, kExitUnchanged);
  expectAsItWas();
  EXPECT_THAT(installed_->WaitFor(10s), Optional(0));
  EXPECT_TRUE(probe().WaitWindow(15s)) << "the Ostrel it ended does not run again";

  // Through its pages, the upgrade offers Retry and Cancel: Cancel ends it as the silent one
  // ends; Retry once the file is free replaces the whole installation.
  const std::string kSetup = "Ostrel " + package_.version + " Setup";
  const std::string inUse = "Ostrel.exe in " + installLocation_ + " is in use";
  ChildProcess& cancelled = session().StartWine({WindowsPath(package_.setupExe)}, {}, outputFolder() / "installer.log");
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Install"); }, 20s, 200ms)) << "no folder page";
  ASSERT_TRUE(PollUntil([&] { return ShowsText(kSetup, inUse); }, 30s, 200ms)) << "no question about the file in use";
  Screenshot("file-in-use");
  ASSERT_TRUE(probe().Press(kSetup, "Cancel"));
  ASSERT_TRUE(PollUntil([&] { return ShowsText(kSetup, "Installation Aborted"); }, 20s, 200ms)) << "no aborted page";
  Screenshot("cancelled");
  ASSERT_TRUE(probe().Press(kSetup, "Cancel"));
  EXPECT_THAT(cancelled.WaitFor(15s), Optional(kExitUnchanged));
  expectAsItWas();

  session().StartWine({WindowsPath(package_.setupExe)}, {}, outputFolder() / "installer.log");
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Install"); }, 20s, 200ms)) << "no folder page";
  ASSERT_TRUE(PollUntil([&] { return ShowsText(kSetup, inUse); }, 30s, 200ms)) << "no question about the file in use";
  holder.Stop();
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Retry"); }, 20s, 200ms));
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Finish"); }, 30s, 200ms)) << "no finish page";
  for (const char* name : kShippedFiles)
    EXPECT_EQ(ReadBytes(folder_ / name), ReadBytes(package_.programFolder / name)) << name;
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "DisplayVersion"), Optional(package_.version));
}

TEST_F(InstallerTest, InstallerAndUninstallerLeaveTheOstrelOfAnotherFolderAlone) {
  // A copy run from a folder of its own, set to start with Windows.
  const std::string portableLocation = R"(C:\Portable\Ostrel)";
  const std::filesystem::path portable = UnixPath(portableLocation);
  std::filesystem::create_directories(portable);
  for (const char* name : kShippedFiles) std::filesystem::copy_file(package_.programFolder / name, portable / name);
  ASSERT_TRUE(StartInstalled(portable));
  ChildProcess& portableOstrel = *installed_;
  probe().Click("CheckBox1");
  ASSERT_TRUE(PollUntil([&] { return ReadRegistryString(session(), kRunKey, "Ostrel").has_value(); }, 10s, 200ms));
  const std::string portableAutostart = "\"" + portableLocation + R"(\Ostrel.exe")";
  ASSERT_THAT(ReadRegistryString(session(), kRunKey, "Ostrel"), Optional(portableAutostart));

  // Installed twice, into the usual folder and into another one, which the Apps entry and the
  // shortcut name last; silently, neither installer ends the copy.
  ASSERT_TRUE(InstallSilently());
  const std::string otherLocation = R"(C:\Other\Ostrel)";
  ASSERT_TRUE(InstallSilently({"/D=" + otherLocation}));
  EXPECT_FALSE(portableOstrel.ExitCode()) << "an installer ended the copy";
  ASSERT_THAT(ReadRegistryString(session(), kUninstallKey, "InstallLocation"), Optional(otherLocation));

  // Uninstalling the first folder removes its files only.
  const CommandResult first = UninstallSilently(installLocation_);
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Ostrel.exe"));
  EXPECT_TRUE(UninstallerGoes(folder_));
  EXPECT_FALSE(std::filesystem::exists(folder_)) << "the emptied folder stays";
  EXPECT_FALSE(portableOstrel.ExitCode()) << "the uninstaller ended the copy";
  EXPECT_THAT(ReadRegistryString(session(), kRunKey, "Ostrel"), Optional(portableAutostart));
  EXPECT_THAT(ReadRegistryString(session(), kUninstallKey, "InstallLocation"), Optional(otherLocation));
  EXPECT_TRUE(std::filesystem::exists(shortcut_)) << "the other folder's shortcut went";

  // Uninstalling the other folder removes its entry and its shortcut.
  const CommandResult other = UninstallSilently(otherLocation);
  EXPECT_EQ(other.exitCode, 0) << other.err;
  EXPECT_FALSE(RegistryKeyExists(session(), kUninstallKey));
  EXPECT_FALSE(std::filesystem::exists(shortcut_));
  EXPECT_FALSE(portableOstrel.ExitCode()) << "the uninstaller ended the copy";
  EXPECT_THAT(ReadRegistryString(session(), kRunKey, "Ostrel"), Optional(portableAutostart));

  // Through its pages, the installer asks before it ends the copy, which must end for the
  // installed Ostrel to start (one runs at a time); agreed, the copy ends by its close request.
  session().StartWine({WindowsPath(package_.setupExe)}, {}, outputFolder() / "installer.log");
  const std::string kSetup = "Ostrel " + package_.version + " Setup";
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Install"); }, 20s, 200ms)) << "no folder page";
  ASSERT_TRUE(PollUntil([&] { return ShowsText(kSetup, portableLocation + R"(\Ostrel.exe)"); }, 30s, 200ms))
      << "no question about the copy";
  Screenshot("other-copy");
  EXPECT_FALSE(portableOstrel.ExitCode()) << "ended before the user agreed";
  ASSERT_TRUE(probe().Press(kSetup, "Yes"));
  EXPECT_THAT(portableOstrel.WaitFor(15s), Optional(0));
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kSetup, "Finish"); }, 30s, 200ms)) << "no finish page";
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Ostrel.exe"));
}

TEST_F(InstallerTest, AnUninstallerThatCannotRemoveAFileSaysSoAndLeavesItForTheNextStart) {
  ASSERT_TRUE(InstallSilently());
  ChildProcess& holder = HoldOpen({installLocation_ + R"(\parser.dll)"});
  // The silent form returns the uninstall's result once all else is done.
  const CommandResult uninstall = UninstallSilently(installLocation_);
  EXPECT_EQ(uninstall.exitCode, kExitRestartCompletes) << uninstall.err;
  EXPECT_FALSE(RegistryKeyExists(session(), kUninstallKey));
  EXPECT_FALSE(std::filesystem::exists(shortcut_));
  EXPECT_TRUE(UninstallerGoes(folder_));
  EXPECT_THAT(FileNames(folder_), ::testing::ElementsAre("parser.dll"));

  // At the next logon Windows runs what the uninstaller left for it, once the file is free.
  const auto leftovers = ReadRegistryString(session(), kRunOnceKey, "Ostrel leftovers in " + installLocation_);
  ASSERT_TRUE(leftovers) << "nothing left for the next start";
  holder.Stop();
  EXPECT_THAT(probe().RunCommandLine(*leftovers), Optional(0));
  EXPECT_FALSE(std::filesystem::exists(folder_)) << "the folder stays";

  // Through its pages, the uninstaller names the file it could not remove.
  ASSERT_TRUE(InstallSilently());
  ChildProcess& readme = HoldOpen({installLocation_ + R"(\README.txt)"});
  session().StartWine({installLocation_ + "\\" + kUninstaller}, {}, outputFolder() / "uninstaller.log");
  const std::string kUninstall = "Ostrel " + package_.version + " Uninstall";
  ASSERT_TRUE(PollUntil([&] { return probe().Press(kUninstall, "Uninstall"); }, 20s, 200ms)) << "no uninstaller page";
  ASSERT_TRUE(PollUntil([&] { return ShowsText(kUninstall, "README.txt"); }, 30s, 200ms)) << "no report";
  Screenshot("files-left");
  EXPECT_TRUE(ShowsText(kUninstall, "next start of Windows"));
  EXPECT_TRUE(probe().Press(kUninstall, "OK"));
  EXPECT_THAT(FileNames(folder_), ::testing::ElementsAre("README.txt"));

  // Installed again before the next logon, the new files are not what the next logon removes.
  readme.Stop();
  ASSERT_TRUE(PollUntil([&] { return ReadRegistryString(session(), kRunOnceKey, "Ostrel leftovers in " + installLocation_).has_value(); }, 10s, 200ms));
  ASSERT_TRUE(InstallSilently());
  EXPECT_EQ(ReadRegistryString(session(), kRunOnceKey, "Ostrel leftovers in " + installLocation_), std::nullopt);
}

}  // namespace
}  // namespace ostrel::e2e
