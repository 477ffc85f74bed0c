// Edit fields and the spin edit: when the change handler runs, selection limits, Value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/spin_edit.h"

namespace ostrel::toolkit {
namespace {

TEST(Edit, TextFromCodeRaisesOnChangeOnlyWhenItDiffers) {
  Edit edit;
  std::vector<std::string> changes;
  edit.OnChange = [&] { changes.push_back(edit.Text()); };
  edit.SetText("abc");
  edit.SetText("abc");
  edit.SetText("");
  edit.UserTextChanged("");  // a user edit is reported as it happens
  // The first and third SetText give "abc" and "", the repeated "abc" gives nothing, and the user
  // edit adds a second "" although the text is the same.
  EXPECT_EQ(changes, (std::vector<std::string>{"abc", "", ""}));
}

TEST(Edit, SelectionStaysInsideTheText) {
  // The inline editor's mail opening: select from after "mailto:" with the whole text's length.
  Edit edit;
  edit.SetText("mailto:C:\\Tools\\run.exe");
  edit.SetSelStart(7);
  // Asks for 23 characters from position 7; the selection is cut to the 16 that remain.
  edit.SetSelLength(static_cast<std::int32_t>(edit.Text().size()));
  EXPECT_EQ(edit.SelStart(), 7);
  EXPECT_EQ(edit.SelLength(), static_cast<std::int32_t>(edit.Text().size()) - 7);

  // A start past the end is moved to the end, 23, where nothing is left to select.
  edit.SetSelStart(100);
  EXPECT_EQ(edit.SelStart(), static_cast<std::int32_t>(edit.Text().size()));
  EXPECT_EQ(edit.SelLength(), 0);

  edit.SetSelStart(3);
  edit.SetSelLength(4);
  edit.UserTextChanged("ab");  // the text shrank under the selection
  EXPECT_EQ(edit.SelStart(), 2);
  EXPECT_EQ(edit.SelLength(), 0);
}

TEST(Edit, KeyPressGoesThroughTheFormsPreviewFirst) {
  Form form;
  Edit edit(form);
  std::string seen;
  // Both handlers get the key by reference. Once the form sets it to 0, the edit's own handler is
  // skipped and UserKeyPress returns the 0.
  form.OnKeyPress = [&](char& key) {
    seen += "form:";
    seen += key;
    if (key == 27) key = 0;  // the window swallows Esc
  };
  edit.OnKeyPress = [&](char& key) {
    seen += " edit:";
    seen += key;
  };
  EXPECT_EQ(edit.UserKeyPress('x'), 'x') << "without preview the form is not asked";
  EXPECT_EQ(seen, " edit:x");

  seen.clear();
  form.SetKeyPreview(true);
  EXPECT_EQ(edit.UserKeyPress('y'), 'y');
  EXPECT_EQ(edit.UserKeyPress(27), '\0');
  EXPECT_EQ(seen, "form:y edit:yform:\x1b");
}

// The preview scale: range 1..30.
class Scale : public ::testing::Test {
 protected:
  SpinEdit scale;
  int changes = 0;
  void SetUp() override {
    scale.SetMinValue(1);
    scale.SetMaxValue(30);
    scale.SetText("15");
    // Assigned last, so the SetText above is not counted and each test starts with changes at 0.
    scale.OnChange = [&] { ++changes; };
  }
};

TEST_F(Scale, ValueReadsTheTextAndFallsBackToTheMinimum) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // The range does not limit reading: 99 and 0 come back as they are. Text that is no integer,
  // such as an empty one or a lone sign, reads as the minimum, here 1.
  for (const Case& c : {Case{"15", 15}, Case{"007", 7}, Case{"+3", 3}, Case{"99", 99},
                        Case{"0", 0}, Case{"", 1}, Case{"-", 1}, Case{"1,5", 1}}) {
    scale.SetText(c.text);
    EXPECT_EQ(scale.Text(), c.text);  // the text stays as typed
    EXPECT_EQ(scale.Value(), c.value) << '"' << c.text << '"';
  }
}

TEST_F(Scale, ChangeRunsWhenTheTextDiffers) {
  scale.SetText("15");
  EXPECT_EQ(changes, 0);
  scale.SetText("015");  // same number, other text
  EXPECT_EQ(changes, 1);
  // Texts are compared, not numbers: "15" differs from "015", so this counts as a change, while
  // the next call writes the same text and does not.
  scale.SetValue(15);  // writes "15" back
  EXPECT_EQ(changes, 2);
  scale.SetValue(15);
  EXPECT_EQ(changes, 2);
}

TEST_F(Scale, SetValueAndTheArrowsKeepToTheRange) {
  // 40 is cut to the maximum, and the text going from "15" to "30" is the one change counted
  // below. The step up would give 31, is held at 30 and so raises nothing.
  scale.SetValue(40);
  EXPECT_EQ(scale.Text(), "30");
  scale.UserStepped(+1);
  EXPECT_EQ(scale.Text(), "30");
  EXPECT_EQ(changes, 1) << "a step that changes nothing is no change";
  scale.SetValue(-5);
  EXPECT_EQ(scale.Text(), "1");
  scale.SetText("");
  scale.UserStepped(+1);  // from the minimum that an empty text reads as
  EXPECT_EQ(scale.Text(), "2");

  SpinEdit unlimited;  // equal limits: no range
  unlimited.SetValue(-500);
  EXPECT_EQ(unlimited.Text(), "-500");
}

TEST_F(Scale, TypingLetsThroughOnlyDigitsSignsAndTheDecimalSeparator) {
  Form form;
  SpinEdit field(form);
  std::string previewed;
  std::string reached;
  form.SetKeyPreview(true);
  form.OnKeyPress = [&](char& key) { previewed += key; };
  field.OnKeyPress = [&](char& key) { reached += key; };
  struct Case {
    char key;
    bool accepted;
  };
  // Backspace, Ctrl+V (0x16) and Enter must pass beside the digits, signs and separator, or the
  // field could not be edited normally.
  const Case cases[] = {
      {'0', true},   {'7', true},    {'9', true},  {'+', true},  {'-', true},  {'.', true},
      {'\b', true}, {'\x16', true}, {'\r', true}, {'a', false}, {'x', false}, {' ', false},
      {',', false},  {'e', false},   {'/', false}, {':', false}, {'\xE9', false},
  };
  for (const Case& c : cases) {
    const char left = field.UserKeyPress(c.key);
    // The mask keeps a negative char such as 0xE9 from printing as ffffffe9.
    EXPECT_EQ(left, c.accepted ? c.key : '\0') << "key 0x" << std::hex << int(c.key & 0xFF);
  }
  std::string expected;
  for (const Case& c : cases)
    if (c.accepted) expected += c.key;
  EXPECT_EQ(reached, expected) << "a refused key never reaches the field's own handler";
  EXPECT_EQ(previewed.size(), std::size(cases)) << "the form's preview sees every key";

  // The system's separator takes the place of the point.
  field.UserDecimalSeparator(',');
  EXPECT_EQ(field.UserKeyPress(','), ',');
  EXPECT_EQ(field.UserKeyPress('.'), '\0');
  Edit plain(form);
  EXPECT_EQ(plain.UserKeyPress('a'), 'a') << "an edit field takes any character";
}

}  // namespace
}  // namespace ostrel::toolkit
