// The main window's face at design, before start-up loads anything: every control of its kind, at
// its place, in its tab order, with its first state and its English texts; the menus and the timer.
#include "shell/gest.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "platform/sim/sim_desktop.h"
#include "shell/control_ids.h"
#include "support/expected_design.h"

namespace ostrel::shell {
namespace {

using toolkit::Control;

// Builds a TForm1 over a simulated desktop and compares it with fixed tables, with no start-up
// step run in between. GoogleTest makes a new fixture, and so a new form, for each test, so no
// test sees what another changed. The members depend on one another in declaration order: desktop
// gives the services, and application and form take them. kControls holds kind, state and text,
// ExpectedDesignOf gives place and tab order, and the control's name joins the two.
class MainWindowTest : public ::testing::Test {
 protected:
  platform::sim::SimDesktop desktop;
  platform::Platform services = desktop.Bundle();
  toolkit::Application application{services.shell, services.pump};
  // The last test expects 0x1234 back from Icon(), so the two values must change together.
  TForm1 form{services, 0x1234};

  Control* Find(std::string_view name) {
    for (Control* control : form.Controls())
      if (control->Name() == name) return control;
    // Null stands for a name that no control has; the first test asserts on it before it uses the
    // pointer.
    return nullptr;
  }
};

// The kind, first state and English text of each control; its place is the design's
// (support/expected_design.h).
struct Expected {
  std::string_view name;
  // A reference, because type_info cannot be copied; the object typeid refers to lives until the
  // program ends.
  const std::type_info& kind;
  bool enabled, visible;
  std::string_view text;  // caption, or the text of a field
};

// clang-format off
const Expected kControls[] = {
    {"Image1",    typeid(toolkit::Image),       true,  true,  ""},
    {"Label1",    typeid(toolkit::Label),       true,  true,  "Symbol Scale:"},
    {"Button1",   typeid(toolkit::Button),      true,  true,  "Start"},
    {"Button2",   typeid(toolkit::Button),      true,  true,  "Record"},
    {"List1",     typeid(toolkit::ListBox),     true,  true,  ""},
    {"Button3",   typeid(toolkit::Button),      true,  true,  "Delete"},
    {"List2",     typeid(toolkit::ListBox),     true,  true,  ""},
    {"CB2",       typeid(toolkit::CheckBox),    true,  true,  "Advanced Record"},
    {"Button4",   typeid(toolkit::Button),      true,  false, "Hide"},
    {"GB",        typeid(toolkit::GroupBox),    true,  true,  ""},
    {"UseMouse",  typeid(toolkit::CheckBox),    true,  true,  "Use mouse button"},
    {"UseLeft",   typeid(toolkit::RadioButton), false, true,  "Left"},
    {"UseRight",  typeid(toolkit::RadioButton), false, true,  "Right"},
    {"UseMiddle", typeid(toolkit::RadioButton), true,  true,  "Middle"},
    {"MSL",       typeid(toolkit::ComboBox),    true,  true,  ""},
    {"Button5",   typeid(toolkit::Button),      true,  true,  "Add"},
    {"Button6",   typeid(toolkit::Button),      true,  true,  "Delete"},
    {"Lang",      typeid(toolkit::ComboBox),    true,  true,  "English"},
    {"SE",        typeid(toolkit::SpinEdit),    true,  true,  "1"},
    {"Button7",   typeid(toolkit::Button),      true,  true,  "About"},
    {"CheckBox1", typeid(toolkit::CheckBox),    true,  true,  "Autoload"},
};
// clang-format on

std::string TextOf(Control& control) {
  // The casts run in turn and the first match wins. A dynamic_cast also accepts derived classes,
  // so the exact kind is checked separately, with typeid.
  if (auto* button = dynamic_cast<toolkit::Button*>(&control)) return button->Caption();
  if (auto* box = dynamic_cast<toolkit::CheckBox*>(&control)) return box->Caption();
  if (auto* radio = dynamic_cast<toolkit::RadioButton*>(&control)) return radio->Caption();
  if (auto* label = dynamic_cast<toolkit::Label*>(&control)) return label->Caption();
  if (auto* group = dynamic_cast<toolkit::GroupBox*>(&control)) return group->Caption();
  if (auto* combo = dynamic_cast<toolkit::ComboBox*>(&control)) return combo->Text();
  // SpinEdit has no branch of its own, so the "1" expected for SE has to come through this one: a
  // SpinEdit must count as an Edit.
  if (auto* edit = dynamic_cast<toolkit::Edit*>(&control)) return edit->Text();
  // Images and list boxes end here, which is why their rows in kControls have an empty text.
  return "";
}

TEST_F(MainWindowTest, HasEveryControlOfTheDesignAtItsPlaceWithItsFirstState) {
  // With the sizes equal and the 21 different names all found below, the form has no control that
  // the table lacks.
  ASSERT_EQ(form.Controls().size(), std::size(kControls));
  for (const Expected& expected : kControls) {
    SCOPED_TRACE(std::string(expected.name));
    Control* control = Find(expected.name);
    ASSERT_NE(control, nullptr);
    // typeid of the dereferenced pointer gives the object's own class, so a class derived from the
    // expected one fails here.
    EXPECT_EQ(typeid(*control), expected.kind);
    EXPECT_EQ(control->ControlId(), ControlId(expected.name));
    // Without this check, a name that gives 0 on both sides of the comparison before it would
    // pass.
    EXPECT_NE(control->ControlId(), 0);
    const testing::DesignedPlace& design = testing::ExpectedDesignOf(expected.name);
    // The cast gives null when the parent is not a Control, and the design must then name an empty
    // parent.
    auto* parent = dynamic_cast<Control*>(control->Parent());
    EXPECT_EQ(parent ? parent->Name() : "", design.parent);
    EXPECT_EQ(control->BoundsRect(),
              (platform::Rect{design.left, design.top, design.left + design.width, design.top + design.height}));
    // A negative tab order in the design means there is none to compare.
    if (design.tabOrder >= 0) {
      EXPECT_EQ(control->TabOrder(), design.tabOrder);
    }
    EXPECT_EQ(control->Enabled(), expected.enabled);
    EXPECT_EQ(control->Visible(), expected.visible);
    EXPECT_EQ(TextOf(*control), expected.text);
  }
}

TEST_F(MainWindowTest, EveryControlWithAHintShowsItAndTheFourWithoutHaveNone) {
  for (const Expected& expected : kControls) {
    SCOPED_TRACE(std::string(expected.name));
    // The comparison works both ways: these four must have an empty hint, and the other 17 must
    // have some text.
    bool hasNoHint = expected.name == "Image1" || expected.name == "Label1" ||
                     expected.name == "GB" || expected.name == "CheckBox1";
    EXPECT_EQ(Find(expected.name)->Hint().empty(), hasNoHint);
  }
  EXPECT_EQ(form.Button1.Hint(), "Symbol recognizing");
  EXPECT_EQ(form.CB2.Hint(), "Set direction or record mouse moves");
}

TEST_F(MainWindowTest, ListsCombosAndSpinEditStartAsDesigned) {
  EXPECT_EQ(form.List1.Count(), 0);
  EXPECT_EQ(form.List2.Count(), 0);
  EXPECT_EQ(form.List1.ItemHeight(), 13);
  EXPECT_EQ(form.List2.ItemHeight(), 13);
  EXPECT_EQ(form.List2.Tag(), -2);
  EXPECT_EQ(form.List2.AssignedPopupMenu(), &form.Act);
  EXPECT_EQ(form.MSL.Style(), toolkit::ComboStyle::DropDown);
  EXPECT_EQ(form.MSL.Count(), 0);
  EXPECT_EQ(form.Lang.Style(), toolkit::ComboStyle::DropDownList);
  EXPECT_EQ(form.Lang.Items(), (std::vector<std::string>{"English", "Russian"}));
  EXPECT_EQ(form.SE.MinValue(), 1);
  EXPECT_EQ(form.SE.MaxValue(), 30);
  EXPECT_EQ(form.SE.Value(), 1);
  for (toolkit::CheckBox* box : {&form.CB2, &form.UseMouse, &form.CheckBox1})
    EXPECT_FALSE(box->Checked());
  // No button is chosen at design, not even UseMiddle, the one of the three that starts enabled.
  for (toolkit::RadioButton* radio : {&form.UseLeft, &form.UseMiddle, &form.UseRight})
    EXPECT_FALSE(radio->Checked());
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithTheirDefaults) {
  // Restore (the default), a separator line, Settings..., Exit.
  const toolkit::MenuItem* const pmItems[] = {&form.Restore1, &form.SettingsLine, &form.Settings1, &form.Exit1};
  const char* const pmCaptions[] = {"Restore", "-", "Settings...", "Exit"};
  // An assertion, since the loop indexes up to 3 and would read past the end of a shorter list.
  ASSERT_EQ(form.PM.Items().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Compares addresses, so the menu must hold the form's own item objects in this order, not
    // just items with equal captions.
    EXPECT_EQ(form.PM.Items()[i], pmItems[i]);
    EXPECT_EQ(form.PM.Items()[i]->Caption(), pmCaptions[i]);
    EXPECT_EQ(form.PM.Items()[i]->Default(), i == 0);
    EXPECT_EQ(form.PM.Items()[i]->IsSeparator(), i == 1);
  }

  const char* const actCaptions[] = {"File", "Command", "Custom", "Mail", "Link", "Program...", "All programs"};
  ASSERT_EQ(form.Act.Items().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(form.Act.Items()[i]->Caption(), actCaptions[i]);
    EXPECT_EQ(form.Act.Items()[i]->Default(), i == 0);
  }
}

TEST_F(MainWindowTest, WindowIsCentredAtItsMinimumSizeWithCaptionFontAndTimer) {
  EXPECT_EQ(form.Width(), 596);
  EXPECT_EQ(form.Height(), 404);
  EXPECT_EQ(form.MinWidth(), 596);
  EXPECT_EQ(form.MinHeight(), 404);
  EXPECT_TRUE(form.CenteredOnScreen());
  EXPECT_TRUE(form.KeyPreview());
  EXPECT_EQ(form.Caption(), "") << "the caption is start-up's step 7";
  EXPECT_EQ(form.Font().nameUtf8, "MS Shell Dlg");  // MS Sans Serif's face with both alphabets
  EXPECT_EQ(form.Font().height, -11);
  EXPECT_EQ(form.Icon(), 0x1234u);
  EXPECT_EQ(form.Timer2.Interval(), 1000u);
  EXPECT_TRUE(form.Timer2.Enabled());
  // Idle is already set on a newly built form, before any run or recording.
  EXPECT_TRUE(form.Context.flags.Idle);
}

}  // namespace
}  // namespace ostrel::shell
