// Buttons, check boxes and radio buttons: what a click from code, a setter and a user click do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/radio_button.h"

namespace ostrel::toolkit {
namespace {

enum class Act { SetTrue, SetFalse, UserClick, CodeClick };

struct CheckCase {
  const char* name;
  bool initial;
  Act act;
  bool expectedChecked;
  int expectedClicks;
};
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class CheckBoxCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckBoxCases, RunsItsHandlerExactlyWhenTheTickChanges) {
  const CheckCase& c = GetParam();
  Form form;
  CheckBox box(form);
  box.SetChecked(c.initial);  // no handler yet
  std::vector<bool> seenInHandler;
  box.OnClick = [&] { seenInHandler.push_back(box.Checked()); };

  switch (c.act) {
    case Act::SetTrue: box.SetChecked(true); break;
    case Act::SetFalse: box.SetChecked(false); break;
    case Act::UserClick: box.UserClicked(); break;
    case Act::CodeClick: box.Click(); break;
  }

  EXPECT_EQ(box.Checked(), c.expectedChecked);
  ASSERT_EQ(static_cast<int>(seenInHandler.size()), c.expectedClicks);
  // The handler already sees the new state (the trigger's switch reads it).
  for (bool seen : seenInHandler) EXPECT_EQ(seen, c.expectedChecked);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, CheckBoxCases,
    ::testing::Values(CheckCase{"TickFromCode", false, Act::SetTrue, true, 1},
                      CheckCase{"ClearFromCode", true, Act::SetFalse, false, 1},
                      CheckCase{"ClearWhenClear", false, Act::SetFalse, false, 0},
                      CheckCase{"TickWhenTicked", true, Act::SetTrue, true, 0},
                      CheckCase{"UserTicks", false, Act::UserClick, true, 1},
                      CheckCase{"UserClears", true, Act::UserClick, false, 1},
                      CheckCase{"ClickFromCodeKeepsTheTick", false, Act::CodeClick, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckBox, UserClicksOnADisabledBoxOrInADisabledGroupAreDropped) {
  Form form;
  GroupBox group(form);
  CheckBox inGroup(group);
  CheckBox direct(form);
  int clicks = 0;
  inGroup.OnClick = direct.OnClick = [&] { ++clicks; };

  direct.SetEnabled(false);
  direct.UserClicked();
  group.SetEnabled(false);
  inGroup.UserClicked();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(direct.Checked());
  EXPECT_FALSE(inGroup.Checked());

  // Code is not the user: the setter still works and runs the handler.
  direct.SetChecked(true);
  EXPECT_EQ(clicks, 1);
}

// Three radio buttons in a group box (the trigger buttons) and one on the form itself.
class RadioGroup : public ::testing::Test {
 protected:
  Form form;
  GroupBox group{form};
  RadioButton left{group}, middle{group}, right{group};
  RadioButton elsewhere{form};
  std::vector<std::string> log;

  void SetUp() override {
    elsewhere.SetChecked(true);
    Watch(left, "left");
    Watch(middle, "middle");
    Watch(right, "right");
    Watch(elsewhere, "elsewhere");
  }
  void Watch(RadioButton& button, std::string name) {
    // What the handler sees: its own tick and its siblings' ticks.
    button.OnClick = [this, name] { log.push_back(name + ":" + States()); };
  }
  std::string States() const {
    return std::string(left.Checked() ? "L" : "-") + (middle.Checked() ? "M" : "-") +
           (right.Checked() ? "R" : "-");
  }
};

TEST_F(RadioGroup, TickingFromCodeClearsSiblingsSilentlyThenRunsItsOwnHandler) {
  left.SetChecked(true);
  middle.SetChecked(true);
  EXPECT_EQ(States(), "-M-");
  EXPECT_EQ(log, (std::vector<std::string>{"left:L--", "middle:-M-"}));
  EXPECT_TRUE(elsewhere.Checked()) << "another container is another group";
}

TEST_F(RadioGroup, SettingAStateItAlreadyHasDoesNothing) {
  middle.SetChecked(true);
  log.clear();
  middle.SetChecked(true);
  left.SetChecked(false);
  EXPECT_EQ(States(), "-M-");
  EXPECT_TRUE(log.empty());
}

TEST_F(RadioGroup, ClearingFromCodeJustClears) {
  right.SetChecked(true);
  log.clear();
  right.SetChecked(false);
  EXPECT_EQ(States(), "---");
  EXPECT_TRUE(log.empty());
}

TEST_F(RadioGroup, UserClickTicksOnceAndIgnoresATickedButton) {
  middle.UserClicked();
  middle.UserClicked();
  right.SetEnabled(false);  // the program keeps two of them disabled
  right.UserClicked();
  EXPECT_EQ(States(), "-M-");
  EXPECT_EQ(log, (std::vector<std::string>{"middle:-M-"}));
}

TEST(Button, ClickFromCodeRunsNestedAndEvenWhenDisabled) {
  Form form;
  Button outer(form), inner(form);
  std::vector<std::string> log;
  inner.OnClick = [&] { log.push_back("inner"); };
  outer.OnClick = [&] {
    log.push_back("outer begins");
    inner.Click();
    log.push_back("outer ends");
  };
  inner.SetEnabled(false);
  outer.Click();
  EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "inner", "outer ends"}));

  log.clear();
  inner.UserClicked();  // the user cannot press a disabled button
  EXPECT_TRUE(log.empty());
}

TEST(Button, AHandlerMayClickItsOwnButtonAgain) {
  // The recognizer's start button is clicked again from inside its own run.
  Button button;
  std::vector<int> depths;
  int depth = 0;
  button.OnClick = [&] {
    ++depth;
    depths.push_back(depth);
    if (depth < 3) button.Click();
    depths.push_back(-depth);
    --depth;
  };
  button.UserClicked();
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, -3, -2, -1}));
}

}  // namespace
}  // namespace ostrel::toolkit
