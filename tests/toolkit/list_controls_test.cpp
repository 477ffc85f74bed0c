// List boxes and combo boxes: rows under a point, row rectangles, selection through item changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/combo_box.h"
#include "toolkit/error.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"

namespace ostrel::toolkit {
namespace {

// The command list at its design size: 329 x 281 outside, 325 x 277 inside its sunken edge,
// rows of 13 pixels; five rows.
class CommandList : public ::testing::Test {
 protected:
  ListBox list;
  void SetUp() override {
    list.SetBounds(256, 0, 329, 281);
    for (const char* item : {"a", "b", "c", "d", "e"}) list.Add(item);
  }
};

TEST_F(CommandList, ItemAtPosFindsTheRowUnderAClientPoint) {
  struct Case {
    Point point;
    std::int32_t topIndex;
    std::int32_t existing;  // existingOnly = true
    std::int32_t anywhere;  // existingOnly = false
  };
  const Case cases[] = {
      {{0, 0}, 0, 0, 0},        {{324, 12}, 0, 0, 0},     {{10, 13}, 0, 1, 1},
      {{10, 64}, 0, 4, 4},      {{10, 65}, 0, -1, 5},     {{10, 276}, 0, -1, 5},
      {{10, 277}, 0, -1, -1},   {{325, 5}, 0, -1, -1},    {{-1, 5}, 0, -1, -1},
      {{5, -1}, 0, -1, -1},     {{0, 0}, 2, 2, 2},        {{0, 38}, 2, 4, 4},
      {{0, 39}, 2, -1, 5},
  };
  for (const Case& c : cases) {
    list.SetTopIndex(c.topIndex);
    EXPECT_EQ(list.ItemAtPos(c.point, true), c.existing)
        << c.point.x << "," << c.point.y << " top " << c.topIndex;
    EXPECT_EQ(list.ItemAtPos(c.point, false), c.anywhere)
        << c.point.x << "," << c.point.y << " top " << c.topIndex;
  }
}

TEST_F(CommandList, ItemRectIsARowOfTheClientWidth) {
  EXPECT_EQ(list.ItemRect(0), (Rect{0, 0, 325, 13}));
  EXPECT_EQ(list.ItemRect(4), (Rect{0, 52, 325, 65}));
  EXPECT_EQ(list.ItemRect(5), (Rect{0, 65, 325, 78})) << "the place after the last row";
  EXPECT_EQ(list.ItemRect(6), Rect{});
  EXPECT_EQ(list.ItemRect(-1), Rect{});
  list.SetTopIndex(3);
  EXPECT_EQ(list.ItemRect(4), (Rect{0, 13, 325, 26}));
  EXPECT_EQ(list.ItemRect(1), (Rect{0, -26, 325, -13})) << "scrolled out above";
  // The peer's real client size wins over the estimate.
  list.UserClientResized(308, 277);
  EXPECT_EQ(list.ItemRect(3), (Rect{0, 0, 308, 13}));
}

// A menu asked for from the keyboard opens below the selected row's left end, inside the list.
TEST_F(CommandList, AKeyboardMenuOpensBelowTheSelectedRow) {
  struct Case {
    std::int32_t selected;
    std::int32_t topIndex;
    Point at;
  };
  const Case cases[] = {
      {3, 0, {0, 52}}, {0, 0, {0, 13}}, {-1, 0, {0, 0}}, {4, 2, {0, 39}},
      {0, 2, {0, 0}},  // scrolled out above: the top edge
  };
  for (const Case& c : cases) {
    list.SetTopIndex(c.topIndex);
    list.SetItemIndex(c.selected);
    EXPECT_EQ(list.KeyboardMenuPoint(), c.at) << c.selected << " top " << c.topIndex;
  }
  for (int i = 0; i < 30; ++i) list.Add("more");
  list.SetTopIndex(0);
  list.SetItemIndex(30);
  EXPECT_EQ(list.KeyboardMenuPoint(), (Point{0, 277})) << "scrolled out below: the bottom edge";
}

TEST_F(CommandList, SelectionFollowsItsItemThroughInsertsAndDeletes) {
  struct Case {
    const char* name;
    std::int32_t selected;
    std::function<void(ListBox&)> change;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"insert before", 2, [](ListBox& l) { l.Insert(0, "x"); }, 3},
      {"insert at", 2, [](ListBox& l) { l.Insert(2, "x"); }, 3},
      {"insert after", 2, [](ListBox& l) { l.Insert(3, "x"); }, 2},
      {"delete before", 2, [](ListBox& l) { l.Delete(0); }, 1},
      {"delete it", 2, [](ListBox& l) { l.Delete(2); }, -1},
      {"delete after", 2, [](ListBox& l) { l.Delete(4); }, 2},
      {"replace it", 2, [](ListBox& l) { l.SetItem(2, "new text"); }, 2},
      {"clear", 2, [](ListBox& l) { l.Clear(); }, -1},
      {"select past the end", 2, [](ListBox& l) { l.SetItemIndex(5); }, -1},
  };
  for (const Case& c : cases) {
    ListBox copy;
    for (const auto& item : list.Items()) copy.Add(item);
    copy.SetItemIndex(c.selected);
    c.change(copy);
    EXPECT_EQ(copy.ItemIndex(), c.expected) << c.name;
  }
}

TEST_F(CommandList, OnlyTheUserSelectingRunsTheClickHandler) {
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  list.SetItemIndex(3);
  EXPECT_EQ(clicks, 0);
  list.UserSelected(1);
  list.UserSelected(1);  // the native list reports every click on a row
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(CommandList, AnIndexOutOfRangeIsAToolkitError) {
  EXPECT_EQ(list.Item(4), "e");
  try {
    list.Item(5);
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "List index out of bounds (5)");
  }
  EXPECT_THROW(list.Insert(7, "x"), Error);
  EXPECT_THROW(list.Delete(-1), Error);
  EXPECT_THROW(list.SetItem(5, "x"), Error);
  EXPECT_EQ(list.Count(), 5);
}

TEST(ComboBox, TheCatalogueBoxKeepsWhatWasTypedApartFromTheSelection) {
  ComboBox catalogue;  // with an edit field
  catalogue.Add("*run,,a");
  catalogue.Add("*beep,,b");
  int changes = 0;
  catalogue.OnChange = [&] { ++changes; };

  catalogue.UserPicked(1);
  EXPECT_EQ(catalogue.Text(), "*beep,,b");
  EXPECT_EQ(changes, 1);

  // Typing into the field drops the closed list's selection, as the native box does: a delete of
  // the selected line then finds none.
  catalogue.UserTextChanged("*beep,,bx");
  EXPECT_EQ(catalogue.Text(), "*beep,,bx");
  EXPECT_EQ(catalogue.ItemIndex(), -1);
  EXPECT_EQ(changes, 2);
  catalogue.UserTextChanged("*beep,,b", 1);  // an open list selected the matching line
  EXPECT_EQ(catalogue.Text(), "*beep,,b");
  EXPECT_EQ(catalogue.ItemIndex(), 1);
  EXPECT_EQ(changes, 3);

  catalogue.SetText("typed");  // from code: no handler
  catalogue.SetItemIndex(0);
  EXPECT_EQ(catalogue.Text(), "*run,,a");
  EXPECT_EQ(changes, 3);

  catalogue.Delete(0);  // the selected line: the field keeps showing it
  EXPECT_EQ(catalogue.ItemIndex(), -1);
  EXPECT_EQ(catalogue.Text(), "*run,,a");

  catalogue.SetItemIndex(0);
  catalogue.SetItemIndex(-1);  // no selection empties the field, as the native box does
  EXPECT_EQ(catalogue.Text(), "");
}

TEST(ComboBox, TheLanguageListShowsOnlyItsSelection) {
  ComboBox language;
  language.SetStyle(ComboStyle::DropDownList);
  language.Add("English");
  language.Add("Russian");
  std::vector<std::int32_t> picks;
  language.OnChange = [&] { picks.push_back(language.ItemIndex()); };

  language.SetText("Russian");
  EXPECT_EQ(language.ItemIndex(), 1);
  language.SetText("russian");  // no item with exactly that text
  EXPECT_EQ(language.ItemIndex(), -1);
  EXPECT_EQ(language.Text(), "");
  language.UserTextChanged("typed");  // a drop-down list has no field to type into
  EXPECT_EQ(language.Text(), "");
  EXPECT_TRUE(picks.empty());

  language.UserPicked(0);
  EXPECT_EQ(language.Text(), "English");
  language.Delete(0);
  EXPECT_EQ(language.ItemIndex(), -1);
  EXPECT_EQ(language.Text(), "");
  EXPECT_EQ(picks, (std::vector<std::int32_t>{0}));
}

// When the drop-down list closes, the box may show a selection that no pick reported (the
// pointer passed over a row, then Esc): the toolkit takes what the box shows, and a change of it
// is a change.
struct Closing {
  const char* name;
  ComboStyle style;
  std::int32_t selected;  // the toolkit's before (an item picked; -1 none)
  const char* typed;      // typed into the field after the pick (DropDown); nullptr: nothing
  std::int32_t shownIndex;
  const char* shownField;  // the native field's text (DropDown)
  std::int32_t index;      // the toolkit's after
  const char* text;
  int changes;  // OnChange runs on closing
};
void PrintTo(const Closing& c, std::ostream* out) { *out << c.name; }

class ListClosing : public ::testing::TestWithParam<Closing> {};

TEST_P(ListClosing, TheToolkitHoldsWhatTheBoxShows) {
  const Closing& c = GetParam();
  ComboBox box;
  box.SetStyle(c.style);
  for (const char* item : {"English", "Russian", "Other"}) box.Add(item);
  if (c.selected >= 0) box.UserPicked(c.selected);
  if (c.typed) box.UserTextChanged(c.typed);
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  box.UserListClosed(c.shownIndex, c.shownField);
  EXPECT_EQ(box.ItemIndex(), c.index);
  EXPECT_EQ(box.Text(), c.text);
  EXPECT_EQ(changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    ComboBox, ListClosing,
    ::testing::Values(
        Closing{"ListCancelledOverAnotherRow", ComboStyle::DropDownList, 0, nullptr, 1, "",
                1, "Russian", 1},
        Closing{"ListClosedWhereItWas", ComboStyle::DropDownList, 0, nullptr, 0, "",
                0, "English", 0},
        Closing{"ListClosedAfterAPickAlreadyReported", ComboStyle::DropDownList, 2, nullptr, 2,
                "", 2, "Other", 0},
        Closing{"FieldCancelledOverARow", ComboStyle::DropDown, -1, "Eng", 0, "Eng", 0, "Eng", 1},
        Closing{"FieldClosedAsTyped", ComboStyle::DropDown, 1, "Rus", -1, "Rus", -1, "Rus", 0},
        Closing{"FieldShowsAnotherText", ComboStyle::DropDown, 1, nullptr, 1, "Russian!", 1,
                "Russian!", 1},
        Closing{"FieldLostItsSelection", ComboStyle::DropDown, 1, nullptr, -1, "Russian", -1,
                "Russian", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::toolkit
