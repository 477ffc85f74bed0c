// Binding commands in the live window with real input: a catalogue line typed into MSL and added,
// the catalogue's delete; "Command" picked from the real popup menu of a List2 row; the edit box
// opened by a second click, typed into and closed with Enter; a file dropped on a row. Each change
// is checked in Gesture.ini and in the window, and a gesture bound this way runs its command when
// it is drawn with the real middle button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/marker_command.h"
#include "e2e/harness/polling.h"
#include "e2e/harness/screen_points.h"
#include "e2e/harness/windows_path.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

constexpr int kRowHeight = 13;
constexpr int kListEdge = 2;

// The value of a key in a section of the file (names compared without regard to case), or none.
std::optional<std::string> ValueIn(const std::string& file, std::string_view section, std::string_view key) {
  const auto folded = [](std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
  };
  std::istringstream lines(file);
  std::string line, current;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[') && line.find(']') != std::string::npos) {
      current = folded(line.substr(1, line.find(']') - 1));
    } else if (const auto equals = line.find('='); equals != std::string::npos && current == folded(section) &&
                                                   folded(line.substr(0, equals)) == folded(key)) {
      return line.substr(equals + 1);
    }
  }
  return std::nullopt;
}

class BindingTest : public WineTest {
 protected:
  // Starts the program, shows its window from the tray (it starts hidden) and waits until List2
  // shows the stored rows.
  void Start(const std::string& store, std::size_t rows) {
    ASSERT_TRUE(StartProgram(store));
    ASSERT_TRUE(ShowFromTray());
    ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").rows.size() == rows; }, 10s, 100ms));
  }
  ControlRecord Control(std::string_view name) {
    const auto control = probe().List().Find(name);
    if (!control) throw std::runtime_error("no control " + std::string(name));
    return *control;
  }
  // The middle of a row of List2, on the screen.
  Point OnRow(int row) {
    const WindowSnapshot window = probe().List();
    return ControlClientToScreen(window, *window.Find("List2"), {60, row * kRowHeight + kRowHeight / 2}, kListEdge);
  }
  void ClickAt(Point at, MouseButton button = MouseButton::Left) {
    input().MouseMove(at);
    input().Click(button);
  }
  void ClickControl(std::string_view name) {
    const WindowSnapshot window = probe().List();
    ClickAt(ControlCentre(window, *window.Find(name)));
  }
  // Types a line into the catalogue box's field with the real keyboard, over what it showed.
  void TypeIntoCatalogue(std::string_view text) {
    const WindowSnapshot window = probe().List();
    ClickAt(ControlClientToScreen(window, *window.Find("MSL"), {40, 8}, kListEdge));
    input().Key("End shift+Home");
    input().Type(text);
    ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == text; }, 5s, 100ms)) << Control("MSL").text;
  }
  std::string File() { return programFolder().ReadGestureIni().value_or(""); }
  bool FileHolds(std::string_view section, std::string_view key, const std::string& value) {
    return PollUntil([&] { return ValueIn(File(), section, key) == value; }, 10s, 100ms);
  }
  std::optional<TopLevelRecord> OpenWindowOfClass(std::string_view className) {
    for (const TopLevelRecord& window : probe().Windows())
      if (window.className == className && window.visible) return window;
    return std::nullopt;
  }
  bool EditorShown() { return Control("InlineEditor").visible; }
};

TEST_F(BindingTest, ACatalogueLineTypedAndAddedIsStoredAndTheDeleteMovesTheLaterLinesDown) {
  Start("[Main]\r\nNum=1\r\n1=0 \r\n", 1);

  TypeIntoCatalogue("Notes,,run notes");
  ClickControl("Button5");
  EXPECT_TRUE(PollUntil([&] { return File().ends_with("[Messages]\r\nNumOfMessages=1\r\n1=Notes,,run notes\r\n"); }, 10s))
      << File();
  EXPECT_THAT(probe().Rows("MSL").rows, ElementsAre("Notes,,run notes"));

  TypeIntoCatalogue("Mail,,send mail");
  ClickControl("Button5");
  ASSERT_TRUE(FileHolds("Messages", "NumOfMessages", "2")) << File();
  EXPECT_EQ(ValueIn(File(), "Messages", "2"), "Mail,,send mail");

  probe().Select("MSL", 0);
  ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == "Notes,,run notes"; }, 5s, 100ms));
  ClickControl("Button6");
  EXPECT_TRUE(FileHolds("Messages", "NumOfMessages", "1")) << File();
  EXPECT_EQ(ValueIn(File(), "Messages", "1"), "Mail,,send mail");
  EXPECT_EQ(ValueIn(File(), "Messages", "2"), std::nullopt);
  EXPECT_THAT(probe().Rows("MSL").rows, ElementsAre("Mail,,send mail"));
  EXPECT_EQ(Control("MSL").text, "Notes,,run notes") << "the field still shows the deleted line";
  Screenshot("catalogue");
}

// Another program's WM_SETTEXT puts a line break into the catalogue box's field: Add refuses it
// with a box that says why, and the file keeps its one section.
TEST_F(BindingTest, ALineBreakPutIntoTheCatalogueFieldIsRefusedAndTheFileStaysAsItWas) {
  Start("[Main]\r\nNum=1\r\n1=0 \r\n[Messages]\r\nNumOfMessages=1\r\n1=Notes,,run notes\r\n", 1);
  const std::string before = File();
  probe().SetText("MSL", "cmd\r\n[Messages]\r\nNumOfMessages=0");
  ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == "cmd\r\n[Messages]\r\nNumOfMessages=0"; }, 5s, 100ms))
      << Control("MSL").text;
  ClickControl("Button5");
  std::optional<TopLevelRecord> box;
  ASSERT_TRUE(PollUntil([&] { return (box = OpenWindowOfClass("#32770")).has_value(); }, 10s, 100ms)) << "no box";
  std::string texts;
  for (const ChildRecord& child : box->children)
    if (child.className == "Static") texts += child.text;
  EXPECT_EQ(texts, "Unable to write to .\\Gesture.ini\r\nA text with a line break or a NUL character cannot be stored.");
  Screenshot("refused");
  input().Key("Return");
  EXPECT_TRUE(PollUntil([&] { return !OpenWindowOfClass("#32770"); }, 5s, 100ms));
  EXPECT_EQ(File(), before);
  EXPECT_THAT(probe().Rows("MSL").rows, ElementsAre("Notes,,run notes"));
  EXPECT_TRUE(program().Running());
}

// A paste longer than the store reads back stops at what fits, "*" and the line as a command.
TEST_F(BindingTest, APasteIntoTheCatalogueFieldStopsAtWhatTheStoreReadsBack) {
  Start("[Main]\r\nNum=1\r\n1=0 \r\n", 1);
  probe().SetClipboard(std::string(3000, 'p'));
  const WindowSnapshot window = probe().List();
  ClickAt(ControlClientToScreen(window, *window.Find("MSL"), {40, 8}, kListEdge));
  input().Key("ctrl+v");
  ASSERT_TRUE(PollUntil([&] { return !Control("MSL").text.empty(); }, 5s, 100ms));
  EXPECT_EQ(Control("MSL").text, std::string(2046, 'p'));
}

TEST_F(BindingTest, CommandFromTheRealPopupMenuBindsTheCatalogueLineToTheRowUnderThePointer) {
  Start("[Main]\r\nNum=3\r\n1=0 \r\n2=90 \r\n3=180 \r\n[Messages]\r\nNumOfMessages=1\r\n1=Notes,,run notes\r\n", 3);
  probe().Select("MSL", 0);
  ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == "Notes,,run notes"; }, 5s, 100ms));
  ClickAt(OnRow(0));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").selection == 0; }, 5s, 100ms));

  // A right click on row 2 near the list's right edge selects it, and the menu opens.
  const WindowSnapshot window = probe().List();
  const ControlRecord list = *window.Find("List2");
  ClickAt(ControlClientToScreen(window, list, {list.bounds.width - 30, 2 * kRowHeight + 4}, kListEdge),
          MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = OpenWindowOfClass("#32768")).has_value(); }, 5s, 100ms));
  EXPECT_EQ(probe().Rows("List2").selection, 2) << "the row under the pointer is selected first";
  Screenshot("menu");

  // "Command" is the second of the menu's seven items.
  const int itemHeight = (menu->bounds.height - 6) / 7;
  ClickAt({menu->bounds.left + menu->bounds.width / 2, menu->bounds.top + 3 + itemHeight + itemHeight / 2});
  EXPECT_TRUE(FileHolds("Main", "A2", "*Notes,,run notes")) << File();
  EXPECT_TRUE(PollUntil([&] { return probe().Rows("List2").rows == std::vector<std::string>{"", "", "*Notes"}; }, 5s))
      << ::testing::PrintToString(probe().Rows("List2").rows);
  EXPECT_EQ(probe().Rows("List2").selection, 2);
}

// The new row of a recording takes a command from the popup menu before Esc commits the steps:
// the commit keeps the command the file and the row hold.
TEST_F(BindingTest, ACommandPickedForTheNewRowDuringItsRecordingOutlastsTheCommit) {
  Start("[Main]\r\nNum=2\r\n1=0 \r\n2=90 \r\n[Messages]\r\nNumOfMessages=1\r\n1=Notes,,run notes\r\n", 2);
  probe().Select("MSL", 0);
  ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == "Notes,,run notes"; }, 5s, 100ms));
  probe().Click("Button2");
  ASSERT_TRUE(PollUntil([&] { return Control("Button2").text == "Recording..."; }, 10s, 100ms));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").rows.size() == 3; }, 5s, 100ms));

  // The way to the list is a few steps of the recording by movement; the right click on the
  // new row opens the menu, and "Command" is its second item.
  ClickAt(OnRow(2), MouseButton::Right);
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = OpenWindowOfClass("#32768")).has_value(); }, 5s, 100ms));
  const int itemHeight = (menu->bounds.height - 6) / 7;
  ClickAt({menu->bounds.left + menu->bounds.width / 2, menu->bounds.top + 3 + itemHeight + itemHeight / 2});
  ASSERT_TRUE(FileHolds("Main", "A2", "*Notes,,run notes")) << File();

  input().Key("Escape");
  ASSERT_TRUE(PollUntil([&] { return Control("Button2").text == "Record"; }, 10s, 100ms));
  EXPECT_TRUE(FileHolds("Main", "Num", "3")) << File();
  EXPECT_NE(ValueIn(File(), "Main", "3").value_or(""), "") << "the steps are stored: " << File();
  EXPECT_EQ(ValueIn(File(), "Main", "a2"), "*Notes,,run notes") << File();
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("", "", "*Notes"));
  Screenshot("bound-during-recording");
}

// Shift+F10 and the menu key ask for the menu without a pointer position: it opens beside the
// selected row, and "Command" binds that row, wherever the pointer is.
TEST_F(BindingTest, AMenuAskedForFromTheKeyboardOpensBesideTheSelectedRowAndBindsIt) {
  Start("[Main]\r\nNum=4\r\n1=0 \r\n2=90 \r\n3=180 \r\n4=270 \r\n[Messages]\r\nNumOfMessages=1\r\n1=Notes,,run notes\r\n", 4);
  probe().Select("MSL", 0);
  ASSERT_TRUE(PollUntil([&] { return Control("MSL").text == "Notes,,run notes"; }, 5s, 100ms));
  ClickAt(OnRow(3));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").selection == 3 && probe().Focus() == "List2"; }, 5s, 100ms));
  // The pointer rests on the preview, away from every row.
  const WindowSnapshot window = probe().List();
  input().MouseMove(ControlCentre(window, *window.Find("Image1")));

  input().Key("shift+F10");
  std::optional<TopLevelRecord> menu;
  ASSERT_TRUE(PollUntil([&] { return (menu = OpenWindowOfClass("#32768")).has_value(); }, 5s, 100ms));
  Screenshot("keyboard-menu");
  EXPECT_EQ(probe().Rows("List2").selection, 3);
  const Point belowRow3 = OnRow(3);
  EXPECT_NEAR(menu->bounds.top, belowRow3.y + kRowHeight / 2, kRowHeight) << "the menu opens beside row 3";
  EXPECT_LT(menu->bounds.left, belowRow3.x);

  const int itemHeight = (menu->bounds.height - 6) / 7;
  ClickAt({menu->bounds.left + menu->bounds.width / 2, menu->bounds.top + 3 + itemHeight + itemHeight / 2});
  EXPECT_TRUE(FileHolds("Main", "A3", "*Notes,,run notes")) << File();
  EXPECT_EQ(ValueIn(File(), "Main", "A0"), std::nullopt) << "the top row stays unbound";
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("", "", "", "*Notes"));

  // The menu key, with row 1 selected from the keyboard.
  ClickAt(OnRow(0));
  input().Key("Down");
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").selection == 1; }, 5s, 100ms));
  input().MouseMove(ControlCentre(window, *window.Find("Image1")));
  input().Key("Menu");
  ASSERT_TRUE(PollUntil([&] { return (menu = OpenWindowOfClass("#32768")).has_value(); }, 5s, 100ms));
  EXPECT_EQ(probe().Rows("List2").selection, 1);
  EXPECT_NEAR(menu->bounds.top, OnRow(1).y + kRowHeight / 2, kRowHeight);
  input().Key("Escape");
  EXPECT_TRUE(PollUntil([&] { return !OpenWindowOfClass("#32768"); }, 5s, 100ms));
}

TEST_F(BindingTest, ASecondClickOpensTheEditBoxWhoseTypedPathBindsAndTheDrawnGestureRunsIt) {
  MarkerCommand mark(outputFolder() / "mark.cmd", outputFolder() / "launched.txt");
  mark.Write();
  Start("[Main]\r\nMB=2\r\nUM=1\r\nNum=2\r\n1=90 \r\na0=C:\\none.exe\r\n2=0 \r\na1=C:\\old.exe\r\n", 2);

  ClickAt(OnRow(1));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").selection == 1; }, 5s, 100ms));
  EXPECT_FALSE(EditorShown()) << "the first click only selects the row";
  // Later than a double-click's time: a second single click on the same row.
  std::this_thread::sleep_for(1300ms);
  ClickAt(OnRow(1));
  ASSERT_TRUE(PollUntil([&] { return EditorShown(); }, 5s, 100ms));
  const ControlRecord editor = Control("InlineEditor");
  EXPECT_EQ(editor.parent, "List2");
  EXPECT_EQ(editor.bounds.left, 0);
  EXPECT_EQ(editor.bounds.top, kRowHeight);
  EXPECT_EQ(editor.text, "C:\\old.exe");
  Screenshot("editor");

  input().Type(mark.Bound());
  input().Key("Return");
  EXPECT_TRUE(FileHolds("Main", "a1", mark.Bound())) << File();
  EXPECT_TRUE(PollUntil([&] { return !EditorShown(); }, 5s, 100ms));
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("C:\\none.exe", mark.Bound()));

  // The rightward gesture (row 1), drawn with the real middle button, runs the typed command.
  // Every Shift of the typed path suspends the trigger until the program hears its release or
  // its next look at the window in front, so the press waits until the trigger shows on again.
  ASSERT_TRUE(TriggerShowsOn(probe(), 10s)) << "the trigger stayed off after the typing";
  const Point start{40, 640};
  input().MouseMove(start);
  input().MouseDown(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return Control("Button1").text == "Waiting..."; }, 5s, 20ms));
  for (int dx : {20, 40, 60}) input().MouseMove({start.x + dx, start.y});
  input().MouseUp(MouseButton::Middle);
  EXPECT_TRUE(PollUntil([&] { return mark.Launches() == 1; }, 10s, 50ms)) << "the bound command never ran";
  EXPECT_TRUE(program().Running());
}

// The open-file dialog's library is loaded at its first opening: a real double-click on a row
// opens the dialog, and the file named in it binds.
TEST_F(BindingTest, ADoubleClickOpensTheFileDialogAndTheFileNamedThereBinds) {
  Start("[Main]\r\nNum=2\r\n1=0 \r\na0=C:\\none.exe\r\n2=90 \r\n", 2);
  input().MouseMove(OnRow(1));
  input().Click(MouseButton::Left, 2, 100);
  std::optional<TopLevelRecord> dialog;
  ASSERT_TRUE(PollUntil([&] { return (dialog = OpenWindowOfClass("#32770")).has_value(); }, 10s, 100ms))
      << "no dialog";
  Screenshot("dialog");

  // The dialog opens with its file name field focused.
  const std::string chosen = WindowsPath(programFolder().ostrelExe());
  input().Type(chosen);
  input().Key("Return");
  EXPECT_TRUE(FileHolds("Main", "A1", chosen)) << File();
  EXPECT_TRUE(PollUntil([&] { return !OpenWindowOfClass("#32770"); }, 5s, 100ms)) << "the dialog stayed";
  EXPECT_THAT(probe().Rows("List2").rows, ElementsAre("C:\\none.exe", chosen));
}

TEST_F(BindingTest, ADroppedFileBindsItsWholePathToTheRowItLandsOn) {
  Start("[Main]\r\nNum=3\r\n1=0 \r\n2=90 \r\n3=180 \r\n", 3);
  ClickAt(OnRow(0));
  ASSERT_TRUE(PollUntil([&] { return probe().Rows("List2").selection == 0; }, 5s, 100ms));

  // Longer than the 255 characters a fixed buffer would keep.
  const std::string path = "C:\\Documents\\" + std::string(270, 'n') + "\\plan.txt";
  probe().Drop("List2", 40, kRowHeight + 5, {path});
  EXPECT_TRUE(FileHolds("Main", "A1", path)) << File();
  EXPECT_TRUE(PollUntil([&] { return probe().Rows("List2").rows == std::vector<std::string>{"", path, ""}; }, 5s));
  EXPECT_EQ(probe().Rows("List2").selection, 0) << "the drop leaves the selection";

  // Two files at once, or a drop below the rows, bind nothing.
  const std::string before = File();
  probe().Drop("List2", 40, 2 * kRowHeight + 5, {"C:\\a.txt", "C:\\b.txt"});
  probe().Drop("List2", 40, 3 * kRowHeight + 5, {"C:\\c.txt"});
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(File(), before);
  EXPECT_TRUE(program().Running());
}

}  // namespace
}  // namespace ostrel::e2e
