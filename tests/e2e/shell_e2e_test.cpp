// The program as a tray utility under Wine, with real input: one instance, hidden at start, shown
// and hidden from its icon, its menu's Exit, both languages and the about box, the layout on a
// resize, the Run value behind "Autoload", the icon again after the shell restarts, the order of
// overlapping controls and of Tab, and (on major version 5) the fade.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/expected_layout.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/screenshot.h"
#include "e2e/harness/windows_path.h"
#include "e2e/harness/wine_test.h"
#include "platform/winapi_numbers.h"
#include "support/program_version.h"

namespace ostrel::e2e {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

const char kRunKey[] = R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Run)";

class ShellTest : public WineTest {
 protected:
  std::optional<TopLevelRecord> VisibleWindowOfClass(const std::string& className) {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == className && window.visible) return window;
    return std::nullopt;
  }
  std::string RunValue() {
    const CommandResult result = session().RunWine({"reg", "query", kRunKey, "/v", "Ostrel"}, 15s);
    return result.exitCode == 0 ? result.out : std::string();
  }
};

TEST_F(ShellTest, ASecondStartShowsTheRunningProgramsWindowAndEndsWithExitCodeZero) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { const auto w = probe().List().window; return w.outer.left > 0 && !w.visible; }, 10s, 100ms));

  const auto started = std::chrono::steady_clock::now();
  ChildProcess& second = session().StartWine({"Ostrel.exe"}, programFolder().path(),
                                             outputFolder() / "second.log");
  const std::optional<int> exitCode = second.WaitFor(20s);
  const auto took = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(exitCode.has_value()) << "the second instance still runs";
  EXPECT_EQ(*exitCode, 0);
  EXPECT_EQ(probe().MainWindowCount(), 1);
  EXPECT_TRUE(program().Running());
  // The running one showed its window before the second start ended.
  EXPECT_TRUE(MainWindowShown()) << "the window stayed hidden in the tray";
  Screenshot("second-start");
  // Wine's own start of a process is most of this.
  RecordProperty("second_start_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

TEST_F(ShellTest, StartsHiddenInTheTrayShowsAndHidesFromItAndExitsFromItsMenu) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(ShowFromTray());  // hidden at start, shown by a real click on the icon
  const auto shot = Screenshot("tray");
  // The icon's blue tile in the tray's corner.
  int blue = 0;
  for (const Rgb& pixel : PixelsOf(session(), shot, kTrayIcon.x - 12, kTrayIcon.y - 12, 24, 24))
    if (pixel.b > 120 && pixel.b > pixel.r + 60 && pixel.b > pixel.g + 30) ++blue;
  EXPECT_GE(blue, 20) << "no icon in the tray at " << kTrayIcon.x << ", " << kTrayIcon.y;

  // Minimising hides the window and its taskbar button; the icon shows it again.
  probe().SysCommand(winapi::ScMinimize);
  ASSERT_TRUE(PollUntil([&] { return !MainWindowShown(); }, 5s, 100ms)) << "minimising did not hide";
  ClickTrayIcon(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return MainWindowShown(); }, 5s, 100ms)) << "the icon did not show it";

  // The right button opens the menu with Restore, a separator line, Settings... and Exit; Exit, the
  // last item (a separator is about half an item tall), ends the program.
  ClickTrayIcon(MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = VisibleWindowOfClass("#32768")).has_value(); }, 5s, 100ms))
      << "no menu";
  Screenshot("menu");
  input().MouseMove({menu->bounds.left + 20, menu->bounds.top + menu->bounds.height - 3 - (menu->bounds.height - 6) / 7});
  input().Click(MouseButton::Left);
  const std::optional<int> exitCode = program().WaitFor(10s);
  ASSERT_TRUE(exitCode.has_value()) << "Exit did not end the program";
  EXPECT_EQ(*exitCode, 0);
  const std::optional<std::string> ini = programFolder().ReadGestureIni();
  ASSERT_TRUE(ini.has_value());
  EXPECT_THAT(*ini, HasSubstr("Language=English\r\n"));
  EXPECT_THAT(*ini, HasSubstr("Scale=15\r\n"));
}

TEST_F(ShellTest, TheTrayMenuOpensOnTheReleaseAndAClickElsewhereClosesIt) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { const auto w = probe().List().window; return w.outer.left > 0 && !w.visible; }, 10s, 100ms));
  const auto menuShown = [&] { return VisibleWindowOfClass("#32768").has_value(); };

  for (int round = 1; round <= 2; ++round) {
    // A press held as a hand holds it: no menu yet; the release opens it.
    input().MouseMove(kTrayIcon);
    std::this_thread::sleep_for(300ms);
    input().MouseDown(MouseButton::Right);
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(menuShown()) << "round " << round << ": the menu opened on the press";
    input().MouseUp(MouseButton::Right);
    ASSERT_TRUE(PollUntil(menuShown, 5s, 100ms)) << "round " << round << ": no menu";
    // A click on the empty desktop, away from the menu and the taskbar.
    input().MouseMove({200, 200});
    input().Click(MouseButton::Left);
    EXPECT_TRUE(PollUntil([&] { return !menuShown(); }, 5s, 100ms))
        << "round " << round << ": a click elsewhere left the menu open";
  }
  Screenshot("menu-dismissed");
  // Neither click picked an item: the program runs on, hidden.
  EXPECT_TRUE(program().Running());
  EXPECT_FALSE(MainWindowShown());
}

TEST_F(ShellTest, ALogoffThatAnotherProgramCancelsLeavesItRunningWithItsSettingsSaved) {
  ASSERT_TRUE(StartProgram("[Main]\r\nLanguage=Russian\r\n"));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  EXPECT_EQ(probe().EndSession(false), "1") << "the program must let the session end";
  const std::optional<std::string> ini = programFolder().ReadGestureIni();
  ASSERT_TRUE(ini.has_value());
  EXPECT_THAT(*ini, HasSubstr("Language=Russian\r\n"));
  EXPECT_THAT(*ini, HasSubstr("Scale=15\r\n"));
  // The logoff was cancelled: icon, window and gestures are all still there.
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(program().Running()) << "the program ended at the question";
  EXPECT_TRUE(probe().TrayIconExists());
  ASSERT_TRUE(ShowFromTray());
  EXPECT_EQ(CaptionOf(probe(), "Button1"), "Старт");

  // The next logoff goes through: the program ends with it.
  EXPECT_EQ(probe().EndSession(true), "1");
  const std::optional<int> exitCode = program().WaitFor(10s);
  ASSERT_TRUE(exitCode.has_value()) << "the end of the session did not end the program";
  EXPECT_EQ(*exitCode, 0);
}

TEST_F(ShellTest, ARefusedWriteAtTheEndOfTheSessionShowsNoBoxAndKeepsTheFile) {
  const std::string stored = "[Main]\r\nLanguage=Russian\r\nScale=4\r\n";
  ASSERT_TRUE(StartProgram(stored));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  const std::filesystem::path file = programFolder().gestureIni();
  std::filesystem::permissions(file, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  // A box would hold the question unanswered until the user closed it.
  EXPECT_EQ(probe().EndSession(true), "1");
  const std::optional<int> exitCode = program().WaitFor(10s);
  ASSERT_TRUE(exitCode.has_value()) << "the program still runs";
  EXPECT_EQ(*exitCode, 0);
  EXPECT_EQ(programFolder().ReadGestureIni(), stored);
}

TEST_F(ShellTest, TheRussianTextsShowAndTheAboutBoxSpeaksTheCurrentLanguage) {
  ASSERT_TRUE(StartProgram("[Main]\r\nLanguage=Russian\r\n"));
  ASSERT_TRUE(ShowFromTray());
  const WindowSnapshot snapshot = probe().List();
  const std::vector<std::pair<std::string, std::string>> captions = {
      {"Button1", "Старт"},         {"Button2", "Запись"},       {"Button7", "О программе"},
      {"CheckBox1", "Автозагрузка"}, {"Label1", "Масштаб символа:"}, {"UseMouse", "Использовать кнопки мыши"},
      {"CB2", "Точная запись"},     {"UseMiddle", "Средняя"}};
  for (const auto& [name, caption] : captions) {
    const auto control = snapshot.Find(name);
    ASSERT_TRUE(control) << name;
    EXPECT_EQ(control->text, caption) << name;
  }
  Screenshot("russian");

  probe().Click("Button7");
  std::optional<TopLevelRecord> box;
  ASSERT_TRUE(PollUntil([&] { return (box = VisibleWindowOfClass("#32770")).has_value(); }, 5s, 100ms));
  EXPECT_EQ(box->text, "О программе");
  bool thanks = false;
  for (const ChildRecord& child : box->children)
    thanks = thanks || child.text.find(ostrel::testing::kNameAndVersion + "\r\n\r\nСделано") != std::string::npos;
  EXPECT_TRUE(thanks) << "the box's Russian text";
  Screenshot("about");
  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return !VisibleWindowOfClass("#32770"); }, 5s, 100ms));
}

TEST_F(ShellTest, ResizingTheWindowMovesTheControlsAsTheLayoutSays) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(ShowFromTray());
  const MainWindowRecord before = probe().List().window;
  // A real drag of the window's bottom-right corner.
  input().MouseMove({before.outer.left + before.outer.width - 2, before.outer.top + before.outer.height - 2});
  input().MouseDown(MouseButton::Left);
  for (int step = 1; step <= 4; ++step)
    input().MouseMove({before.outer.left + before.outer.width - 2 + 40 * step,
                       before.outer.top + before.outer.height - 2 + 25 * step});
  input().MouseUp(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return probe().List().window.clientWidth > before.clientWidth + 100; }, 5s, 100ms))
      << "the window did not grow";

  // A control's design bounds are its bounds at the client size of the first layout, less the
  // layout's part.
  std::this_thread::sleep_for(300ms);
  const WindowSnapshot after = probe().List();
  for (const LayoutRow& row : kExpectedLayout) {
    const auto control = after.Find(row.name);
    ASSERT_TRUE(control) << row.name;
    Bounds bounds = control->bounds;
    if (const auto upDown = after.upDowns.find(control->name); upDown != after.upDowns.end())
      bounds = Union(bounds, upDown->second);
    const Bounds expected =
        LaidOut(row.name, bounds, after.window.clientWidth, after.window.clientHeight);
    EXPECT_EQ(bounds, expected) << row.name << " at " << after.window.clientWidth << " x "
                                << after.window.clientHeight;
  }
  // Smaller than the design it cannot get.
  const Bounds grown = after.window.outer;
  input().MouseMove({grown.left + grown.width - 2, grown.top + grown.height - 2});
  input().MouseDown(MouseButton::Left);
  input().MouseMove({grown.left + 300, grown.top + 200});
  input().MouseUp(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return probe().List().window.outer.width < grown.width; }, 5s, 100ms));
  EXPECT_EQ(probe().List().window.outer.width, 596);
  EXPECT_EQ(probe().List().window.outer.height, 404);
  Screenshot("resized");
}

TEST_F(ShellTest, AutoloadWritesTheQuotedProgramPathUnderTheRunKeyAndClearingRemovesIt) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(ShowFromTray());
  EXPECT_EQ(RunValue(), "");
  probe().Click("CheckBox1");
  std::string value;
  ASSERT_TRUE(PollUntil([&] { return !(value = RunValue()).empty(); }, 10s, 200ms));
  EXPECT_THAT(value, HasSubstr("Ostrel"));
  EXPECT_THAT(value, HasSubstr("REG_SZ"));
  EXPECT_THAT(value, HasSubstr("\"Z:"));
  EXPECT_THAT(value, HasSubstr("Ostrel.exe\""));
  probe().Click("CheckBox1");
  EXPECT_TRUE(PollUntil([&] { return RunValue().empty(); }, 10s, 200ms)) << "the value stayed";
}

// "Программы" (code page 1252 holds none of its letters): the Run value names the program as the
// system can start it, not with question marks; ticked with the real mouse.
TEST_F(ShellTest, AutoloadFromAFolderOutsideTheCodePageWritesThePathWhole) {
  const std::string folder = "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x8B";
  ASSERT_TRUE(StartProgram(std::nullopt, folder));
  ASSERT_TRUE(ShowFromTray());
  ASSERT_EQ(probe().RunValue("Ostrel"), std::nullopt);
  const WindowSnapshot window = probe().List();
  input().MouseMove(ControlCentre(window, *window.Find("CheckBox1")));
  input().Click(MouseButton::Left);
  std::optional<std::string> value;
  ASSERT_TRUE(PollUntil([&] { return (value = probe().RunValue("Ostrel")).has_value(); }, 10s, 200ms))
      << "Autoload wrote no autostart value";
  EXPECT_EQ(*value, "\"" + WindowsPath(programFolder().ostrelExe()) + "\"");
  EXPECT_THAT(*value, HasSubstr(folder));
  Screenshot("autoload");
}

TEST_F(ShellTest, ARestartedShellsTaskbarCreatedBroadcastBringsTheLostIconBack) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  probe().DeleteTrayIcon();
  ASSERT_FALSE(probe().TrayIconExists());
  probe().Broadcast("TaskbarCreated");
  EXPECT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 5s, 100ms)) << "the icon stayed lost";
  ASSERT_TRUE(ShowFromTray());
}

TEST_F(ShellTest, OverlappingControlsStackInDesignOrderAndTabFollowsTheTabOrder) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(ShowFromTray());
  const WindowSnapshot snapshot = probe().List();
  const auto group = snapshot.Find("GB");
  const auto left = snapshot.Find("UseLeft");
  const auto middle = snapshot.Find("UseMiddle");
  ASSERT_TRUE(group && left && middle);
  // UseLeft (3..60 in GB) and UseMiddle (56..119) share four columns: the later one is on top.
  const int y = group->bounds.top + middle->bounds.top + middle->bounds.height / 2;
  EXPECT_EQ(probe().ControlAt(group->bounds.left + 58, y), "UseMiddle");
  EXPECT_EQ(probe().ControlAt(group->bounds.left + 30, y), "UseLeft");
  Screenshot("overlap");

  // Tab walks the tab order, into the group box where it stands, whatever the stacking.
  const ControlRecord list = *snapshot.Find("List1");
  const Bounds outer = snapshot.window.outer;
  const int border = (outer.width - snapshot.window.clientWidth) / 2;
  input().MouseMove({outer.left + border + list.bounds.left + 10,
                     outer.top + outer.height - snapshot.window.clientHeight - border + list.bounds.top + 100});
  input().Click(MouseButton::Left);
  ASSERT_TRUE(PollUntil([&] { return probe().Focus() == "List1"; }, 5s, 100ms))
      << "a click on List1 left the focus on " << probe().Focus();
  std::vector<std::string> walk;
  for (int press = 0; press < 9; ++press) {
    input().Key("Tab");
    std::this_thread::sleep_for(150ms);
    walk.push_back(probe().Focus());
  }
  // UseLeft and UseRight are disabled, Button4 is never visible, and a radio button that is not
  // ticked is no tab stop (the system's convention for a group).
  EXPECT_THAT(walk, ::testing::ElementsAre("Button3", "List2", "CB2", "UseMouse", "MSL", "Button5",
                                           "Button6", "Lang", "SE"));
}

// A prefix of its own that reports Windows XP: major version 5, where the window fades.
class FadeTest : public ShellTest {
 protected:
  WineSessionOptions SessionOptions() const override {
    WineSessionOptions options;
    options.windowsVersion = "winxp";
    return options;
  }
};

TEST_F(FadeTest, OnMajorVersion5ShowingTheWindowFadesItIn) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { const auto w = probe().List().window; return w.outer.left > 0 && !w.visible; }, 10s, 100ms));
  ClickTrayIcon(MouseButton::Left);
  const auto clicked = std::chrono::steady_clock::now();
  // List1 is disabled for the fade's second and enabled at its end. (Wine's virtual desktop
  // shows a layered window opaque whatever its alpha, so the screenshots only record the show.)
  bool disabledDuringFade = false;
  PollUntil([&] { return disabledDuringFade = !probe().List().Find("List1")->enabled; }, 900ms, 0ms);
  const auto seenAt = std::chrono::steady_clock::now() - clicked;
  Screenshot("fading");
  EXPECT_TRUE(disabledDuringFade) << "List1 stayed enabled: no fade";
  EXPECT_TRUE(PollUntil([&] { return probe().List().Find("List1")->enabled; }, 5s, 50ms))
      << "List1 stayed disabled";
  const auto endedAt = std::chrono::steady_clock::now() - clicked;
  EXPECT_GE(endedAt, 900ms) << "the fade lasts a second";
  EXPECT_TRUE(MainWindowShown());
  Screenshot("faded-in");
  RecordProperty("list1_disabled_seen_ms",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(seenAt).count()));
}

TEST_F(FadeTest, AfterAMinimiseDuringTheFadeInTheNextShowStartsTransparent) {
  ASSERT_TRUE(StartProgram(std::nullopt));
  ASSERT_TRUE(PollUntil([&] { return probe().TrayIconExists(); }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { const auto w = probe().List().window; return w.outer.left > 0 && !w.visible; }, 10s, 100ms));
  // Shows the window from its icon; the probe reads its alpha in the moment it turns visible
  // and, given a system command, posts it right then, inside the fade in.
  int watches = 0;
  const auto showAndReadAlpha = [&](std::optional<unsigned> sysCommand) -> std::optional<int> {
    const auto log = outputFolder() / ("shown-alpha-" + std::to_string(++watches) + ".log");
    std::vector<std::string> arguments{binaries().uiprobeExe.string(), "shown-alpha", "15000"};
    if (sysCommand) arguments.push_back(std::to_string(*sysCommand));
    ChildProcess& watch = session().StartWine(arguments, {}, log);
    const auto output = [&] {
      std::ifstream in(log);
      return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    if (!PollUntil([&] { return output().find("watching") != std::string::npos; }, 15s, 50ms)) return std::nullopt;
    ClickTrayIcon(MouseButton::Left);
    if (!watch.WaitFor(20s)) return std::nullopt;
    const std::string text = output();
    const auto record = text.find("shown-alpha\t");
    if (record == std::string::npos) return std::nullopt;
    return std::stoi(text.substr(record + 12));
  };

  // The minimise lands inside the fade in: its fade out runs to the end and hides the window.
  const std::optional<int> first = showAndReadAlpha(winapi::ScMinimize);
  ASSERT_TRUE(first.has_value()) << "the first show";
  ASSERT_TRUE(PollUntil([&] { return !MainWindowShown() && probe().List().Find("List1")->enabled; }, 10s, 100ms))
      << "the minimise did not hide the window";
  // Hidden, the window waits fully transparent, as at start-up, for its next fade in.
  EXPECT_EQ(probe().Alpha(), 0);
  const std::optional<int> next = showAndReadAlpha(std::nullopt);
  ASSERT_TRUE(next.has_value()) << "the next show";
  // A fade begins at 0; a glance later it has only begun to rise.
  EXPECT_LT(*first, 128);
  EXPECT_LT(*next, 128) << "the window showed opaque before its fade";
  EXPECT_TRUE(PollUntil([&] { return probe().List().Find("List1")->enabled; }, 5s, 50ms));
  EXPECT_TRUE(MainWindowShown());
}

}  // namespace
}  // namespace ostrel::e2e
