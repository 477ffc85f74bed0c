// The settings dialog over the simulated desktop: Add takes the program of the window clicked
// next, Esc or a click where no program can be read adds nothing, a program listed already is not
// listed twice, Remove drops the selected one, the hold is off or 300 to 2000 ms; every change is
// in the file, in the hook library's block and in what the dialog shows, and a refused write
// changes none of them. Its texts follow the language; Esc and the close box close it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kelvo/exclude_block.h"
#include "model/gesture_store.h"
#include "support/main_window_on_sim.h"

namespace ostrel::shell {
namespace {

using platform::Point;

// Drives the settings dialog as a user would and then compares the places that hold its settings:
// the controls, the form's Settings and Context, the file and the shared block. A test calls Open
// first, which creates the main window over a given store and opens the dialog from the menu. For
// Add, the pick has to be prepared before the button is clicked, because the click itself consumes
// it. The helpers are public, since the lambdas in the parameter tables call them from outside the
// class.
class SettingsDialogTest : public ::testing::Test, public ostrel::testing::MainWindowOnSim {
 public:
  SettingsForm& dialog = form.SettingsWindow;

  void Open(const std::string& store = "[Main]\r\nNum=0\r\n") {
    CreateWindowOver(store);
    form.Settings1.UserClicked();
    // Drops the calls made while opening, so the counts of PickPoint and MessageBox cover just the
    // test's own steps.
    desktop.ClearCalls();
  }
  // The user's next click lands on a window of `program` (none: where no program can be read).
  void NextClickOn(std::optional<std::string> program) {
    // Cleared first, so that without a program the point lies in no area, even after an earlier
    // call had set one.
    desktop.facts.programAreas.clear();
    // The area spans 400 to 600 across and 300 to 500 down, so the picked point 500, 400 is its
    // centre.
    if (program) desktop.facts.programAreas = {{{400, 300, 600, 500}, *program}};
    desktop.facts.pickedPoint = Point{500, 400};
  }
  // An empty point is how the simulated desktop reports a pick ended by Esc.
  void NextKeyIsEsc() { desktop.facts.pickedPoint = std::nullopt; }

  std::string Stored(std::string_view section, std::string_view key) {
    // Opens the file anew on each call, so it shows what was written and not what the form
    // remembers. "<missing>" comes back for an absent key, which tells it from an empty value.
    return model::GestureStore(".\\Gesture.ini", folder.Path()).ReadString(section, key, "<missing>");
  }
  // What the hook library reads: the names, lower case; nothing before any list was handed over.
  std::vector<std::string> Published() {
    const auto block = desktop.SharedBlock(std::string(kelvo::ExcludeBlockName));
    // A block never published and a published empty list both give no names, so a test cannot tell
    // them apart through this helper.
    if (block.empty()) return {};
    return kelvo::ReadExcludedNames(block.data()).value().lowerNames;
  }
  // A folder now has the name Gesture.ini.tmp, so no file can be written there. Gesture.ini itself
  // stays readable, and a test can still compare its bytes.
  void RefuseWrites() { std::filesystem::create_directory(folder.Path() / "Gesture.ini.tmp"); }
  std::size_t ErrorBoxes() const { return desktop.CallsNamed("MessageBox").size(); }
};

TEST_F(SettingsDialogTest, SettingsOpensTheDialogWithWhatIsStored) {
  Open("[Main]\r\nHold=700\r\n[Exclude]\r\nNumOfPrograms=2\r\n1=EXCEL.EXE\r\n2=mstsc.exe\r\n");
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.OwnerForm(), &form);
  EXPECT_EQ(dialog.Border(), toolkit::BorderStyle::Dialog);
  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"EXCEL.EXE", "mstsc.exe"}));
  EXPECT_TRUE(dialog.HoldCheck.Checked());
  EXPECT_EQ(dialog.HoldEdit.Text(), "700");
  EXPECT_TRUE(dialog.HoldEdit.Enabled());
  // The list keeps the stored spelling "EXCEL.EXE", while the block holds "excel.exe".
  EXPECT_EQ(Published(), (std::vector<std::string>{"excel.exe", "mstsc.exe"}));
}

TEST_F(SettingsDialogTest, AddListsTheProgramOfTheWindowClickedNext) {
  Open();
  NextClickOn("notepad.exe");
  dialog.AddButton.UserClicked();

  EXPECT_EQ(desktop.CallsNamed("PickPoint").size(), 1u);
  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"notepad.exe"}));
  // The added program becomes the selected row: 0 for the first, 1 for the second.
  EXPECT_EQ(dialog.ExcludedList.ItemIndex(), 0);
  EXPECT_EQ(form.Settings.ExcludedPrograms(), (std::vector<std::string>{"notepad.exe"}));
  EXPECT_EQ(Stored("Exclude", "NumOfPrograms"), "1");
  EXPECT_EQ(Stored("Exclude", "1"), "notepad.exe");
  EXPECT_EQ(Published(), (std::vector<std::string>{"notepad.exe"}));

  NextClickOn("EXCEL.EXE");
  dialog.AddButton.UserClicked();
  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"notepad.exe", "EXCEL.EXE"}));
  EXPECT_EQ(dialog.ExcludedList.ItemIndex(), 1);
  EXPECT_EQ(Stored("Exclude", "2"), "EXCEL.EXE");
  EXPECT_EQ(Published(), (std::vector<std::string>{"notepad.exe", "excel.exe"}));
  EXPECT_EQ(ErrorBoxes(), 0u);
}

struct PickCase {
  const char* name;
  // Prepares just the answer to the pick; the test body clicks Add afterwards.
  std::function<void(SettingsDialogTest&)> pick;
  std::int32_t selectedAfter;
};
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const PickCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in Test a second time.
class PickThatAddsNothing : public SettingsDialogTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickThatAddsNothing, LeavesTheFileTheListAndTheHookLibrarysCopyAsTheyWere) {
  Open("[Exclude]\r\nNumOfPrograms=2\r\n1=notepad.exe\r\n2=mstsc.exe\r\n");
  // Taken after Open, so that anything written while opening does not count as a change.
  const std::string before = StoreBytes();
  GetParam().pick(*this);
  dialog.AddButton.UserClicked();
  EXPECT_EQ(StoreBytes(), before);
  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"notepad.exe", "mstsc.exe"}));
  EXPECT_EQ(form.Settings.ExcludedPrograms(), (std::vector<std::string>{"notepad.exe", "mstsc.exe"}));
  EXPECT_EQ(Published(), (std::vector<std::string>{"notepad.exe", "mstsc.exe"}));
  // Row 0 is still selected when nothing was picked. "MSTSC.exe" matches "mstsc.exe" without
  // regard to case, so the selection moves to its row, 1.
  EXPECT_EQ(dialog.ExcludedList.ItemIndex(), GetParam().selectedAfter);
  EXPECT_EQ(ErrorBoxes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Add, PickThatAddsNothing,
    ::testing::Values(PickCase{"Esc", [](SettingsDialogTest& t) { t.NextKeyIsEsc(); }, 0},
                      PickCase{"NoProgramThere", [](SettingsDialogTest& t) { t.NextClickOn(std::nullopt); }, 0},
                      // Listed already, in another case: the dialog points at it instead.
                      PickCase{"ListedAlready", [](SettingsDialogTest& t) { t.NextClickOn("MSTSC.exe"); }, 1}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, RemoveDropsTheSelectedProgramAndTheKeyItLeaves) {
  Open("[Exclude]\r\nNumOfPrograms=3\r\n1=notepad.exe\r\n2=mstsc.exe\r\n3=EXCEL.EXE\r\n");
  // Row 1 is mstsc.exe. Once it is gone, EXCEL.EXE moves from key 2+1 to key 2, key 3 is deleted,
  // and row 1 stays selected but now holds EXCEL.EXE.
  dialog.ExcludedList.UserSelected(1);
  dialog.RemoveButton.UserClicked();

  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"notepad.exe", "EXCEL.EXE"}));
  EXPECT_EQ(dialog.ExcludedList.ItemIndex(), 1);
  EXPECT_EQ(Stored("Exclude", "NumOfPrograms"), "2");
  EXPECT_EQ(Stored("Exclude", "2"), "EXCEL.EXE");
  EXPECT_EQ(Stored("Exclude", "3"), "<missing>");
  EXPECT_EQ(Published(), (std::vector<std::string>{"notepad.exe", "excel.exe"}));

  // With the last row removed, the selection must move up to row 0, or the second click would find
  // nothing to remove.
  dialog.RemoveButton.UserClicked();  // the last row, selected now
  dialog.RemoveButton.UserClicked();
  EXPECT_TRUE(dialog.ExcludedList.Items().empty());
  EXPECT_EQ(Stored("Exclude", "NumOfPrograms"), "0");
  EXPECT_TRUE(Published().empty());
  const std::string before = StoreBytes();
  dialog.RemoveButton.UserClicked();  // nothing selected
  EXPECT_EQ(StoreBytes(), before);
}

TEST_F(SettingsDialogTest, TheHoldIsOffOrAWholeNumberFrom300To2000) {
  Open();
  EXPECT_FALSE(dialog.HoldCheck.Checked());
  EXPECT_FALSE(dialog.HoldEdit.Enabled());
  // The edit offers 500 even while the hold is off and the store has no Hold key.
  EXPECT_EQ(dialog.HoldEdit.Text(), "500");

  dialog.HoldCheck.UserClicked();
  // Ticking the box stores the number already in the edit.
  EXPECT_EQ(Stored("Main", "Hold"), "500");
  EXPECT_EQ(form.Context.HoldMilliseconds, 500);
  EXPECT_TRUE(dialog.HoldEdit.Enabled());

  // Typed text by text: only whole numbers in the range are written.
  struct Typed {
    const char* text;
    // The hold expected after this text, which is the last valid one so far. The rows build on
    // each other: "2001" and "299" both keep the 2000 typed before them.
    std::int32_t hold;
  };
  for (const Typed typed : {Typed{"1", 500}, Typed{"12", 500}, Typed{"120", 500}, Typed{"1200", 1200},
                            Typed{"2000", 2000}, Typed{"2001", 2000}, Typed{"299", 2000}, Typed{"300", 300},
                            Typed{"", 300}, Typed{"-", 300}}) {
    // Typing 1200 passes through 1, 12 and 120, all below 300, so the hold stays 500 until the
    // fourth digit.
    dialog.HoldEdit.UserTextChanged(typed.text);
    EXPECT_EQ(form.Context.HoldMilliseconds, typed.hold) << typed.text;
    EXPECT_EQ(Stored("Main", "Hold"), std::to_string(typed.hold)) << typed.text;
  }
  dialog.HoldEdit.UserTextChanged("900");
  // Off is 0; the milliseconds stay in the edit for the next time.
  dialog.HoldCheck.UserClicked();
  EXPECT_EQ(Stored("Main", "Hold"), "0");
  EXPECT_EQ(form.Context.HoldMilliseconds, 0);
  EXPECT_FALSE(dialog.HoldEdit.Enabled());
  EXPECT_EQ(dialog.HoldEdit.Text(), "900");
  // Ticked again, the box stores the 900 left in the edit, not the first 500.
  dialog.HoldCheck.UserClicked();
  EXPECT_EQ(Stored("Main", "Hold"), "900");
  EXPECT_EQ(ErrorBoxes(), 0u);
}

struct RefusedCase {
  const char* name;
  // Carries out the whole user action, unlike PickCase's pick, which leaves the click to the test.
  std::function<void(SettingsDialogTest&)> act;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedSettingsWrite : public SettingsDialogTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSettingsWrite, ChangesNeitherTheFileNorTheDialogNorTheHookLibrarysCopy) {
  Open("[Main]\r\nHold=700\r\n[Exclude]\r\nNumOfPrograms=1\r\n1=notepad.exe\r\n");
  const std::string before = StoreBytes();
  // Comes after Open, so that the refusal meets the action under test and not the opening.
  RefuseWrites();
  GetParam().act(*this);

  EXPECT_EQ(ErrorBoxes(), 1u) << "the store's error box";
  EXPECT_EQ(StoreBytes(), before);
  EXPECT_EQ(dialog.ExcludedList.Items(), (std::vector<std::string>{"notepad.exe"}));
  EXPECT_EQ(form.Settings.ExcludedPrograms(), (std::vector<std::string>{"notepad.exe"}));
  EXPECT_EQ(Published(), (std::vector<std::string>{"notepad.exe"}));
  EXPECT_EQ(form.Context.HoldMilliseconds, 700);
  EXPECT_TRUE(dialog.HoldCheck.Checked());
  // For HoldTyped this means that the "1500" just typed is replaced by the stored 700.
  EXPECT_EQ(dialog.HoldEdit.Text(), "700");
  EXPECT_TRUE(dialog.Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Store, RefusedSettingsWrite,
    ::testing::Values(RefusedCase{"Add",
                                  [](SettingsDialogTest& t) {
                                    t.NextClickOn("EXCEL.EXE");
                                    t.dialog.AddButton.UserClicked();
                                  }},
                      RefusedCase{"Remove",
                                  [](SettingsDialogTest& t) {
                                    t.dialog.ExcludedList.UserSelected(0);
                                    t.dialog.RemoveButton.UserClicked();
                                  }},
                      RefusedCase{"HoldOff", [](SettingsDialogTest& t) { t.dialog.HoldCheck.UserClicked(); }},
                      RefusedCase{"HoldTyped", [](SettingsDialogTest& t) { t.dialog.HoldEdit.UserTextChanged("1500"); }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, ItsTextsFollowTheLanguage) {
  Open();
  // Reads the captions afresh on each call, so one lambda serves both languages; the first entry
  // is the main window's menu item.
  const auto texts = [&] {
    return std::vector<std::string>{form.Settings1.Caption(),         dialog.Caption(),
                                    dialog.ExcludedLabel.Caption(),   dialog.AddButton.Caption(),
                                    dialog.RemoveButton.Caption(),    dialog.HoldCheck.Caption()};
  };
  EXPECT_EQ(texts(), (std::vector<std::string>{"Settings...", "Settings", "Programs where gestures are off:",
                                               "Add", "Remove", "Hold to drag, ms:"}));
  // The dialog stays open during the switch, so its texts must change in place.
  form.Lang.UserPicked(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Настройки...", "Настройки", "Программы, где жесты не действуют:",
                                               "Добавить", "Убрать", "Удержание, мс:"}));
  // The casts give the list a single element type, which the loop needs to deduce it.
  for (const toolkit::Control* control : {static_cast<toolkit::Control*>(&dialog.AddButton),
                                          static_cast<toolkit::Control*>(&dialog.RemoveButton),
                                          static_cast<toolkit::Control*>(&dialog.HoldCheck),
                                          static_cast<toolkit::Control*>(&dialog.HoldEdit)})
    EXPECT_FALSE(control->Hint().empty()) << control->Name();
}

TEST_F(SettingsDialogTest, EscAndTheCloseBoxCloseTheDialogAndNothingElse) {
  Open();
  // 27 is the Esc character. It goes to the list box, and the dialog must still close.
  dialog.ExcludedList.UserKeyPress(27);
  EXPECT_FALSE(dialog.Visible());
  form.Settings1.UserClicked();
  EXPECT_TRUE(dialog.Visible());
  // True means that the close was allowed. Unlike a close of the main window, it must leave the
  // application running.
  EXPECT_TRUE(dialog.UserCloseRequested());
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(application.Terminated());
  EXPECT_EQ(ErrorBoxes(), 0u);
}

}  // namespace
}  // namespace ostrel::shell
