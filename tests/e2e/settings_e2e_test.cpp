// The settings dialog with real input under Wine: "Settings..." from the real tray menu opens it,
// Add and a click on the system's Notepad list Notepad in [Exclude], the dialog shows both
// languages, and Esc closes it while the main window stays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "e2e/harness/notepad.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

class SettingsTest : public WineTest {
 protected:
  // The dialog's controls by their IDs.
  static constexpr int kExcludedList = 202, kAddButton = 203;

  ::testing::AssertionResult StartNotepad() { return e2e::StartNotepad(session(), probe(), outputFolder()); }
  static Point InNotepad() { return kInNotepad; }

  std::optional<TopLevelRecord> ShownWindow(std::string_view className, std::optional<std::string_view> text = {}) {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == className && window.visible && (!text || window.text == *text)) return window;
    return std::nullopt;
  }
  static std::optional<ChildRecord> Child(const TopLevelRecord& window, int id) {
    for (const ChildRecord& child : window.children)
      if (child.id == id) return child;
    return std::nullopt;
  }
  // A real click that the pointer rests on first.
  void ClickAt(Point at) {
    input().MouseMove(at);
    std::this_thread::sleep_for(200ms);
    input().Click(MouseButton::Left);
  }
  static Point Centre(const Bounds& bounds) { return {bounds.left + bounds.width / 2, bounds.top + bounds.height / 2}; }
};

TEST_F(SettingsTest, SettingsFromTheTrayMenuAddsNotepadByAClickOnItsWindow) {
  ASSERT_TRUE(StartProgram("[Main]\r\nLanguage=English\r\n"));
  // The main window is shown (below Notepad's place): the dialog comes and goes in front of it.
  ASSERT_TRUE(ShowFromTray());
  ASSERT_TRUE(StartNotepad());

  // The tray menu: Restore, a separator line, Settings..., Exit. A separator is about half an
  // item tall, so Settings... is centred two items and a bit below the menu's top edge.
  ClickTrayIcon(MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = ShownWindow("#32768")).has_value(); }, 5s, 100ms)) << "no menu";
  Screenshot("tray-menu");
  const int itemHeight = static_cast<int>((menu->bounds.height - 6) / 3.5);
  ClickAt({menu->bounds.left + menu->bounds.width / 2, menu->bounds.top + 3 + 2 * itemHeight});

  std::optional<TopLevelRecord> dialog;
  ASSERT_TRUE(PollUntil([&] { return (dialog = ShownWindow("OstrelForm", "Settings")).has_value(); }, 10s, 100ms))
      << "Settings... opened no dialog";
  EXPECT_NE(dialog->owner, "0") << "the dialog is owned by the main window";
  const std::optional<ChildRecord> add = Child(*dialog, kAddButton);
  ASSERT_TRUE(add.has_value());
  EXPECT_EQ(add->text, "Add");
  ClickAt(Centre(add->bounds));

  // The pointing shows nothing of its own: the click on Notepad is repeated until the file holds
  // it (a click before the pointing began only brings Notepad to the front).
  const auto holdsNotepad = [&] {
    const std::string ini = programFolder().ReadGestureIni().value_or("");
    return ini.find("[Exclude]\r\n") != std::string::npos && ini.find("NumOfPrograms=1\r\n") != std::string::npos &&
           ini.find("1=notepad.exe\r\n") != std::string::npos;
  };
  EXPECT_TRUE(PollUntil(
      [&] {
        ClickAt(InNotepad());
        return PollUntil(holdsNotepad, 1s, 100ms);
      },
      20s, 0ms))
      << programFolder().ReadGestureIni().value_or("");
  Screenshot("settings-english");

  // The other language, while the dialog is open.
  probe().Select("Lang", 1);
  ASSERT_TRUE(PollUntil([&] { return (dialog = ShownWindow("OstrelForm", "Настройки")).has_value(); }, 5s, 100ms))
      << "the dialog's caption stayed English";
  EXPECT_EQ(Child(*dialog, kAddButton).value().text, "Добавить");
  Screenshot("settings-russian");

  // Esc in the dialog closes it; the file keeps the list.
  const std::optional<ChildRecord> list = Child(*dialog, kExcludedList);
  ASSERT_TRUE(list.has_value());
  ClickAt(Centre(list->bounds));
  input().Key("Escape");
  EXPECT_TRUE(PollUntil([&] { return !ShownWindow("OstrelForm", "Настройки").has_value(); }, 5s, 100ms))
      << "Esc did not close the dialog";
  EXPECT_TRUE(holdsNotepad());
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(MainWindowShown()) << "the main window went with its dialog";
}

}  // namespace
}  // namespace ostrel::e2e
