// The toolkit's native peers with real input, in toolkit_fixture.exe's small window (see
// tests/e2e/win32/fixture_form.h): after every kind of input, what the native controls show is
// what the toolkit holds. The fixture writes the toolkit's state to state.txt and its events to
// events.txt; the probe reads the native side.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness/polling.h"
#include "e2e/harness/wine_test.h"

namespace ostrel::e2e {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

// The toolkit's state as the fixture wrote it: per line a name, then tab-separated fields.
using FixtureState = std::map<std::string, std::vector<std::string>>;

class ToolkitFixtureTest : public WineTest {
 protected:
  void StartFixture() {
    const auto exe = binaries().uiprobeExe.parent_path() / "toolkit_fixture.exe";
    ASSERT_TRUE(std::filesystem::exists(exe)) << "missing " << exe;
    session().StartWine({exe.string(), "."}, outputFolder(), outputFolder() / "fixture.log");
    ASSERT_TRUE(PollUntil([&] { return !State().empty() && probe().WaitWindow(500ms); }, 15s));
    const WindowSnapshot snapshot = probe().List();
    const MainWindowRecord& window = snapshot.window;
    const int border = (window.outer.width - window.clientWidth) / 2;
    clientOrigin_ = {window.outer.left + border,
                     window.outer.top + window.outer.height - window.clientHeight - border};
  }

  FixtureState State() const {
    FixtureState state;
    std::ifstream in(outputFolder() / "state.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      std::vector<std::string> fields;
      std::istringstream split(line);
      for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
      if (!line.empty() && line.back() == '\t') fields.emplace_back();
      if (!fields.empty()) state[fields[0]] = {fields.begin() + 1, fields.end()};
    }
    return state;
  }

  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    std::ifstream in(outputFolder() / "events.txt");
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();  // written in text mode
      events.push_back(line);
    }
    return events;
  }

  std::string LastEvent() const {
    const auto events = Events();
    return events.empty() ? std::string() : events.back();
  }

  // Waits until the toolkit's field of a control has the value (the state is written every
  // 50 ms); the last one seen otherwise.
  std::string WaitForState(const std::string& name, std::size_t field, const std::string& value) {
    std::string seen;
    PollUntil(
        [&] {
          const auto state = State();
          const auto found = state.find(name);
          seen = found != state.end() && field < found->second.size() ? found->second[field]
                                                                       : "<none>";
          return seen == value;
        },
        5s);
    return seen;
  }

  // A point of the client area on the screen.
  Point OnScreen(int x, int y) const { return {clientOrigin_.x + x, clientOrigin_.y + y}; }
  Point OnControl(const std::string& name, int x, int y) {
    const Bounds bounds = probe().List().Find(name)->bounds;
    return OnScreen(bounds.left + x, bounds.top + y);
  }

  void ClickAt(Point point, int count = 1) {
    input().MouseMove(point);
    std::this_thread::sleep_for(150ms);
    input().Click(MouseButton::Left, count);
    std::this_thread::sleep_for(300ms);
  }

  // The open drop-down list of a combo box: its rows' height and its top on the screen.
  struct OpenList {
    int top = 0;
    int rowHeight = 0;
    int Row(int index) const { return top + 1 + rowHeight * index + rowHeight / 2; }
  };
  std::optional<OpenList> DroppedList(int rows) {
    for (const auto& window : probe().Windows())
      if (window.className == "ComboLBox" && window.visible)
        return OpenList{window.bounds.top, (window.bounds.height - 2) / rows};
    return std::nullopt;
  }
  OpenList Drop(const std::string& combo, int rows) {
    const Bounds bounds = probe().List().Find(combo)->bounds;
    ClickAt(OnScreen(bounds.left + bounds.width - 8, bounds.top + bounds.height / 2));
    std::optional<OpenList> list;
    EXPECT_TRUE(PollUntil([&] { return (list = DroppedList(rows)).has_value(); }, 5s))
        << combo << "'s list did not open";
    return list.value_or(OpenList{});
  }

  // A row of List2 on the screen: rows of 13 pixels inside its 2-pixel edge.
  Point List2Row(int slot) { return OnControl("List2", 60, 2 + 13 * slot + 6); }

  Point clientOrigin_;
};

// A pointer that passes over a row of the open list moves the box's selection without a pick;
// Esc then leaves that row shown. The toolkit takes it, as a change, and a real pick afterwards
// is one change more.
TEST_F(ToolkitFixtureTest, AListCancelledOverAnotherRowLeavesTheToolkitOnThatRow) {
  StartFixture();
  const OpenList list = Drop("Lang", 2);
  const int x = OnControl("Lang", 30, 0).x;
  input().MouseMove({x, list.Row(1) - 1});
  std::this_thread::sleep_for(150ms);
  input().MouseMove({x, list.Row(1)});
  std::this_thread::sleep_for(300ms);
  input().Key("Escape");

  EXPECT_EQ(WaitForState("Lang", 0, "1"), "1");
  EXPECT_EQ(probe().Rows("Lang").selection, 1);
  EXPECT_EQ(probe().List().Find("Lang")->text, "Russian");

  const OpenList again = Drop("Lang", 2);
  input().MouseMove({x, again.Row(0)});
  std::this_thread::sleep_for(150ms);
  ClickAt({x, again.Row(0)});
  EXPECT_EQ(WaitForState("Lang", 0, "0"), "0");
  EXPECT_EQ(probe().Rows("Lang").selection, 0);
  std::this_thread::sleep_for(300ms);
  EXPECT_THAT(Events(), ElementsAre("Lang change 1", "Lang change 0"));
}

// Typing into the catalogue's field drops the box's selection; the toolkit's goes with it, so the
// catalogue's Delete finds no line selected and deletes nothing.
TEST_F(ToolkitFixtureTest, TypingIntoTheFieldAfterAPickLeavesNoLineToDelete) {
  StartFixture();
  const OpenList list = Drop("MSL", 3);
  ClickAt({OnControl("MSL", 60, 0).x, list.Row(1)});
  ASSERT_EQ(WaitForState("MSL", 0, "1"), "1");
  ASSERT_EQ(WaitForState("MSL", 1, "beta"), "beta");

  input().Type("xy");
  EXPECT_EQ(WaitForState("MSL", 1, "xy"), "xy");
  EXPECT_EQ(probe().Rows("MSL").selection, -1);
  EXPECT_EQ(State()["MSL"][0], "-1");

  probe().Click("Button6");
  ASSERT_TRUE(PollUntil([&] { return LastEvent().rfind("Button6", 0) == 0; }, 5s));
  EXPECT_EQ(LastEvent(), "Button6 delete -1");
  EXPECT_THAT(probe().Rows("MSL").rows, ElementsAre("alpha", "beta", "gamma"));
  EXPECT_THAT(State()["MSL items"], ElementsAre("alpha", "beta", "gamma"));
}

// The list box scrolls the windows placed in it along with its rows: the hidden editor moved with
// them, and opening it on the row that now takes its old slot must still place it there.
TEST_F(ToolkitFixtureTest, TheEditorInTheListOpensOverItsRowAfterTheListScrolled) {
  StartFixture();
  ClickAt(List2Row(3), 2);
  ASSERT_EQ(WaitForState("InlineEditor", 0, "1"), "1");
  input().Key("Escape");
  ASSERT_EQ(WaitForState("InlineEditor", 0, "0"), "0");

  // Three clicks on the scroll bar's down arrow: three rows down.
  const Bounds list = probe().List().Find("List2")->bounds;
  const Point downArrow = OnScreen(list.left + list.width - 10, list.top + list.height - 10);
  for (int click = 0; click < 3; ++click) ClickAt(downArrow);
  ASSERT_EQ(WaitForState("List2", 0, "3"), "3");
  // The hidden editor went up with the rows, and the toolkit knows.
  const auto moved = probe().List().Find("InlineEditor");
  EXPECT_EQ(std::to_string(moved->bounds.top), State()["InlineEditor"][2]);

  ClickAt(List2Row(3), 2);  // row 6, in row 3's old slot
  ASSERT_EQ(WaitForState("InlineEditor", 5, "row 6"), "row 6");
  const auto editor = probe().List().Find("InlineEditor");
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->visible);
  EXPECT_EQ(editor->parent, "List2");
  EXPECT_EQ(editor->bounds.top, 3 * 13) << "the editor stands over row 6, now the fourth shown";
  EXPECT_EQ(std::to_string(editor->bounds.top), State()["InlineEditor"][2]);

  input().Key("End");
  input().Type("!");
  input().Key("Return");
  ASSERT_TRUE(PollUntil([&] { return LastEvent() == "bind 6 row 6!"; }, 5s))
      << ::testing::PrintToString(Events());
  const RowsRecord rows = probe().Rows("List2");
  EXPECT_EQ(rows.rows[6], "row 6!");
  EXPECT_EQ(rows.rows[3], "row 3");
}

// On a Western system (code page 1252) a field takes no Cyrillic: typed letters and a pasted
// path with them are refused, so the field never shows what the program could not store. What
// the code page holds goes in as typed, pasted or not.
TEST_F(ToolkitFixtureTest, AFieldTakesOnlyWhatTheCodePageHolds) {
  StartFixture();
  ClickAt(OnControl("MSL", 60, 10));
  probe().InputText("MSL", "ab\xD0\xBF\xD1\x80\xD0\xB8");  // "ab" and three Cyrillic letters
  EXPECT_EQ(WaitForState("MSL", 1, "ab"), "ab");
  // A path with a folder named in Cyrillic.
  probe().SetClipboard("C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
  input().Key("ctrl+v");
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(probe().List().Find("MSL")->text, "ab");
  EXPECT_EQ(State()["MSL"][1], "ab");

  probe().SetClipboard("caf\xC3\xA9");  // e-acute is in the code page
  input().Key("ctrl+v");
  EXPECT_EQ(WaitForState("MSL", 1, "abcaf\xE9"), "abcaf\xE9");
  EXPECT_EQ(probe().List().Find("MSL")->text, "abcaf\xC3\xA9");

  // The inline editor, an edit field of its own kind, alike.
  ClickAt(List2Row(0), 2);
  ASSERT_EQ(WaitForState("InlineEditor", 0, "1"), "1");
  input().Key("End");
  probe().InputText("InlineEditor", "\xD0\xBF");
  probe().SetClipboard("\xD0\xB8");
  input().Key("ctrl+v");
  input().Type("z");
  EXPECT_EQ(WaitForState("InlineEditor", 5, "row 0z"), "row 0z");
  EXPECT_EQ(probe().List().Find("InlineEditor")->text, "row 0z");
}

// On a Russian system (code page 1251) the same letters are the code page's own.
class ToolkitFixtureOnARussianSystem : public ToolkitFixtureTest {
 protected:
  WineSessionOptions SessionOptions() const override { return {.locale = "ru_RU.UTF-8", .windowsVersion = ""}; }
};

TEST_F(ToolkitFixtureOnARussianSystem, AFieldTakesCyrillicTypedAndPasted) {
  StartFixture();
  ClickAt(OnControl("MSL", 60, 10));
  // Typed as Unicode keystrokes inside Wine: xdotool types a letter its key map lacks by mapping
  // a spare key to it first, and Wine, reading the new map behind the key's events, loses or
  // swaps letters when the machine is busy.
  probe().InputText("MSL", "\xD0\xBF\xD1\x80\xD0\xB8");  // three Cyrillic letters, typed
  ASSERT_EQ(WaitForState("MSL", 1, "\xEF\xF0\xE8"), "\xEF\xF0\xE8");
  probe().SetClipboard("\xD0\x92\xD0\xB0");  // and two pasted
  input().Key("ctrl+v");
  EXPECT_EQ(WaitForState("MSL", 1, "\xEF\xF0\xE8\xC2\xE0"), "\xEF\xF0\xE8\xC2\xE0")
      << "the toolkit holds the code page 1251 bytes";
  EXPECT_EQ(probe().List().Find("MSL")->text, "\xD0\xBF\xD1\x80\xD0\xB8\xD0\x92\xD0\xB0");
}

}  // namespace
}  // namespace ostrel::e2e
