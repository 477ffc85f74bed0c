// The command list in the live window: the five ways of binding a command to a gesture and what
// each writes, the edit box over a row and its keys, the second-click rule, the context menu's
// row, dropped files, the open-file dialog, and the start-up steps that make the edit box and
// accept drops.
#include "binding/command_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "binding_fixture.h"
#include "platform/winapi_numbers.h"

namespace ostrel::binding {
namespace {

using platform::Point;
using testing::BindingTest;
using winapi::OfnEnableSizing;
using winapi::OfnFileMustExist;
using winapi::OfnHideReadOnly;
using winapi::OfnPathMustExist;

// Character codes as a key press event delivers them: 13 is carriage return, 27 is escape.
constexpr char kEnter = 13;
constexpr char kEscape = 27;

// One way of binding, made with row 2 selected, and what it must leave.
struct BindingCase {
  std::string name;
  // Works on a window that is already started. The same function runs on an idle window in one
  // test and from a scheduled event during a recording in the other, so it must not start the
  // window itself.
  std::function<void(BindingTest&)> bind;
  // The whole command, as the table and the file hold it. The row shows less when the command has
  // a label: "*Mail,,send mail" is shown as "*Mail", cut before the commas; without commas the two
  // texts are equal.
  std::string command;
  std::string rowText;
};
// GoogleTest finds this overload through the type's namespace and prints the case's name in a
// failure instead of the bytes of the struct.
void PrintTo(const BindingCase& c, std::ostream* out) { *out << c.name; }


// Both TEST_P bodies of this fixture run with each case of the table below, so a new way of
// binding added there is also tested during a recording.
class EveryBinding : public BindingTest, public ::testing::WithParamInterface<BindingCase> {};

TEST_P(EveryBinding, SetsTheRowTheTableAndTheKeyAlike) {
  Start();
  // Row 2 is the gesture stored without a command, so the binding has to create the key rather
  // than replace a value.
  form.List2.SetItemIndex(2);

  GetParam().bind(*this);

  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\Tools\\app.exe", "*Notes", GetParam().rowText}));
  EXPECT_EQ(form.List2.ItemIndex(), 2);
  EXPECT_EQ(Command(2), GetParam().command);
  EXPECT_EQ(Command(1), "*Notes,,run notes");
  // A new key, spelled as the binding spells it, after the last key of its section.
  EXPECT_NE(File().find("\r\n3=180 \r\nA2=" + GetParam().command + "\r\n[Messages]"), std::string::npos) << File();
  // Holds for two kinds of case: those that typed into the box, which Enter must have closed, and
  // those that must not open it at all.
  EXPECT_FALSE(Editor().Visible());
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandList, EveryBinding,
    ::testing::Values(
        BindingCase{"DialogByDoubleClick",
                    [](BindingTest& t) {
                      // The simulated dialog takes its answer from this fact, so it has to be set
                      // before the double click that opens the dialog.
                      t.desktop.facts.openFileAnswer = "C:\\Games\\chess.exe";
                      t.form.List2.UserDoubleClicked();
                    },
                    "C:\\Games\\chess.exe", "C:\\Games\\chess.exe"},
        BindingCase{"DialogByFile",
                    [](BindingTest& t) {
                      t.desktop.facts.openFileAnswer = "D:\\Pictures\\sea.jpg";
                      t.form.N1.UserClicked();
                    },
                    "D:\\Pictures\\sea.jpg", "D:\\Pictures\\sea.jpg"},
        BindingCase{"CatalogueLinePicked",
                    [](BindingTest& t) {
                      // The pick counts from 0 while the keys of [Messages] count from 1: index 1
                      // is the line stored as 2=Mail,,send mail.
                      t.form.MSL.UserPicked(1);
                      t.form.N2.UserClicked();
                    },
                    "*Mail,,send mail", "*Mail"},
        BindingCase{"CatalogueTextTypedWithoutALabel",
                    [](BindingTest& t) {
                      // This text is no line of the catalogue and has no commas, so the command
                      // gets its "*" and the row shows all of it.
                      t.form.MSL.UserTextChanged("Beep(1)");
                      t.form.N2.UserClicked();
                    },
                    "*Beep(1)", "*Beep(1)"},
        BindingCase{"CustomText",
                    [](BindingTest& t) {
                      t.form.N3.UserClicked();
                      // Row 2 has no command, so the box opens empty and the typed text becomes
                      // the whole command.
                      t.TypeIntoEditor("notepad.exe");
                      t.PressInEditor(kEnter);
                    },
                    "notepad.exe", "notepad.exe"},
        BindingCase{"Mail",
                    [](BindingTest& t) {
                      t.form.N4.UserClicked();
                      // The box already holds "mailto:" with the caret behind it, so typing adds
                      // the address to the prefix instead of replacing it.
                      t.TypeIntoEditor("me@example.org");
                      t.PressInEditor(kEnter);
                    },
                    "mailto:me@example.org", "mailto:me@example.org"},
        BindingCase{"Link",
                    [](BindingTest& t) {
                      t.form.N5.UserClicked();
                      t.TypeIntoEditor("example.org/news");
                      t.PressInEditor(kEnter);
                    },
                    "http://example.org/news", "http://example.org/news"},
        BindingCase{"DroppedFile", [](BindingTest& t) { t.Drop({"C:\\Docs\\plan.txt"}, t.OnRow(2)); },
                    "C:\\Docs\\plan.txt", "C:\\Docs\\plan.txt"}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return info.param.name; });

// Every way of binding, made on the new row of a recording before Esc commits it: the commit
// writes the row's command as the binding left it, and the next start loads it.
TEST_P(EveryBinding, OnANewGestureDuringItsRecordingOutlastsTheCommit) {
  // Two stored gestures, rows 0 and 1, make the recorded one row 2, the row for which the cases
  // are written; the drop case even aims at its pixels.
  Start("[Main]\r\nNum=2\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n2=90 \r\na1=*Notes,,run notes\r\n"
        "[Messages]\r\nNumOfMessages=2\r\n1=Notes,,run notes\r\n2=Mail,,send mail\r\n");
  // The three events are set against one start time so that their order is fixed: the pointer
  // moves at 10, the command is bound at 20, Esc ends the recording at 30.
  const platform::sim::Milliseconds t = desktop.Now();
  desktop.Cursor().At(t + 10, {552, 384});  // one step right of the screen's centre
  desktop.At(t + 20, [this] {
    form.List2.SetItemIndex(2);
    GetParam().bind(*this);
  });
  desktop.At(t + 30, [this] { form.UserKeyPress(kEscape); });

  // The recording runs inside this click, which is why the pointer, the binding and Esc had to be
  // scheduled beforehand.
  form.Button2.UserClicked();

  ASSERT_FALSE(form.Recorder.Recording());
  EXPECT_EQ(Command(2), GetParam().command);
  EXPECT_EQ(form.List2.Item(2), GetParam().rowText);
  // The single step to the right is stored as direction 0, which shows that the binding did not
  // disturb the path being recorded.
  EXPECT_EQ(Stored("Main", "3"), "0");
  EXPECT_EQ(Stored("Main", "a2"), GetParam().command) << File();
  EXPECT_EQ(Stored("Main", "Num"), "3");
  EXPECT_TRUE(ErrorBoxes().empty());

  platform::sim::SimDesktop nextDesktop;
  // The second desktop gets the first one's module path, so the new form looks for Gesture.ini in
  // the same folder and loads what was just written. Nothing else is carried over, so the checks
  // below rest on the file alone.
  nextDesktop.facts.moduleFileName = desktop.facts.moduleFileName;
  platform::Platform nextServices = nextDesktop.Bundle();
  toolkit::Application next{nextServices.shell, nextServices.pump};
  shell::TForm1 restarted{nextServices, 0x1234};
  next.CreateForm(restarted);
  EXPECT_EQ(restarted.Table().Rows[2].Command, GetParam().command);
  EXPECT_EQ(restarted.List2.Item(2), GetParam().rowText);
}

class CommandListTest : public BindingTest {};

TEST_F(CommandListTest, ABindingOverAStoredKeyKeepsItsSpellingAndTheNextStartLoadsIt) {
  Start();
  // Row 0 has its command under the lower-case key a0, whereas a binding that creates a key writes
  // a capital A.
  form.List2.SetItemIndex(0);
  desktop.facts.openFileAnswer = "C:\\Other\\tool.exe";
  form.List2.UserDoubleClicked();
  // The line breaks on both sides make this match a whole line, so a longer value or a key that
  // merely ends in a0 would not pass.
  EXPECT_NE(File().find("\r\na0=C:\\Other\\tool.exe\r\n"), std::string::npos) << File();
  EXPECT_EQ(File().find("A0="), std::string::npos);

  platform::sim::SimDesktop nextDesktop;
  nextDesktop.facts.moduleFileName = desktop.facts.moduleFileName;
  platform::Platform nextServices = nextDesktop.Bundle();
  toolkit::Application next{nextServices.shell, nextServices.pump};
  shell::TForm1 restarted{nextServices, 0x1234};
  next.CreateForm(restarted);
  EXPECT_EQ(restarted.Table().Rows[0].Command, "C:\\Other\\tool.exe");
  EXPECT_EQ(restarted.List2.Item(0), "C:\\Other\\tool.exe");
}

TEST_F(CommandListTest, TheDialogOffersTheFiltersAndOptionsFromTheProgramFolderAndSetsItBack) {
  Start();
  form.List2.SetItemIndex(1);
  desktop.facts.openFileAnswer = "C:\\Games\\chess.exe";
  form.N1.UserClicked();

  const auto dialogs = desktop.CallsNamed("OpenFileDialog");
  ASSERT_EQ(dialogs.size(), 1u);
  // Titles and patterns alternate, separated by bars; within one pattern list semicolons separate
  // the extensions.
  EXPECT_EQ(dialogs[0].args[1].Text(),
            "Executables|*.exe;*.bat;*.com|Images|*.bmp;*.jpg;*.tif;*.gif;*.iff;*.psd|All files|*.*");
  // Filters count from 1, so the dialog opens on the executables.
  EXPECT_EQ(dialogs[0].args[2].Number(), 1);
  EXPECT_EQ(dialogs[0].args[3].Text(), ".");
  // No read-only box (OFN_HIDEREADONLY), path and file must exist, resizable; nothing else.
  EXPECT_EQ(dialogs[0].args[4].Number(),
            OfnHideReadOnly | OfnPathMustExist | OfnFileMustExist | OfnEnableSizing);
  // The dialog moved the current directory to the file's folder; the binding sets it back.
  const auto directories = desktop.CallsNamed("SetCurrentDirectory");
  ASSERT_EQ(directories.size(), 1u);
  EXPECT_EQ(directories[0].args[0].Text(), form.Context.ProgramDirectory);
  EXPECT_EQ(desktop.facts.currentDirectory, form.Context.ProgramDirectory);
  EXPECT_EQ(Command(1), "C:\\Games\\chess.exe");
}

TEST_F(CommandListTest, ACancelledDialogOrNoSelectedRowBindsNothing) {
  Start();
  const std::string before = File();
  form.List2.SetItemIndex(1);
  // No answer stands for a cancelled dialog. Nothing was chosen, so the current directory is not
  // set back either.
  desktop.facts.openFileAnswer.reset();
  form.List2.UserDoubleClicked();
  EXPECT_TRUE(desktop.CallsNamed("SetCurrentDirectory").empty());

  // The other half of the rule: now a file is chosen, but there is no row to take it.
  form.List2.SetItemIndex(-1);
  desktop.facts.openFileAnswer = "C:\\Games\\chess.exe";
  form.N1.UserClicked();
  // A chosen file still puts the program's folder back as the current directory.
  EXPECT_EQ(desktop.CallsNamed("SetCurrentDirectory").size(), 1u);

  // The catalogue box gets text first, so that the missing row is the one reason why N2 binds
  // nothing.
  form.MSL.UserPicked(0);
  form.N2.UserClicked();
  form.N3.UserClicked();
  form.N4.UserClicked();
  form.N5.UserClicked();
  EXPECT_FALSE(Editor().Visible());
  // Comparing the whole file also catches a rewrite that would leave the commands alone but change
  // something else.
  EXPECT_EQ(File(), before);
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\Tools\\app.exe", "*Notes", ""}));
}

TEST_F(CommandListTest, TheCatalogueCommandNeedsText) {
  Start();
  const std::string before = File();
  form.List2.SetItemIndex(0);
  // Nothing was picked or typed in the catalogue box since the start, so it is empty. A bare "*"
  // must not replace the command of row 0.
  form.N2.UserClicked();
  EXPECT_EQ(File(), before);
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe");
  EXPECT_TRUE(desktop.CallsNamed("SetCurrentDirectory").empty());
}

// How each opening of the edit box fills and places it over the selected row.
struct OpeningCase {
  std::string name;
  // A pointer to member, because the table is built before a form exists; the test applies it to
  // the form of its own fixture.
  toolkit::MenuItem shell::TForm1::*item;
  std::int32_t row;
  std::string text;
  // Counted in characters. In "mailto:C:\Tools\app.exe" the selection starts at 7, behind the
  // prefix, and covers the 16 characters of the old command, so typing keeps the prefix and
  // replaces the rest.
  std::int32_t selStart, selLength;
};
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }


class EveryOpening : public BindingTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(EveryOpening, FillsTheEditBoxOverTheRowAndSelectsWhatTypingReplaces) {
  Start();
  form.List2.SetItemIndex(GetParam().row);
  (form.*GetParam().item).UserClicked();

  ASSERT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().Text(), GetParam().text);
  EXPECT_EQ(Editor().SelStart(), GetParam().selStart);
  EXPECT_EQ(Editor().SelLength(), GetParam().selLength);
  // The box is a child of the list, so its position counts from the list's client area: row 1
  // gives a top of 13 whatever the list's own place on the form is.
  EXPECT_EQ(Editor().ParentWindow(), &form.List2);
  EXPECT_EQ(Editor().Left(), 0);
  EXPECT_EQ(Editor().Top(), GetParam().row * 13);
  EXPECT_EQ(Editor().Width(), form.List2.ClientWidth());
  EXPECT_TRUE(Editor().Focused());
}

INSTANTIATE_TEST_SUITE_P(
    CommandList, EveryOpening,
    ::testing::Values(OpeningCase{"CustomOnAPath", &shell::TForm1::N3, 0, "C:\\Tools\\app.exe", 0, 16},
                      // The script row starts from what the row shows, "*" and the label.
                      OpeningCase{"CustomOnAScript", &shell::TForm1::N3, 1, "*Notes", 0, 6},
                      OpeningCase{"MailOnAPath", &shell::TForm1::N4, 0, "mailto:C:\\Tools\\app.exe", 7, 16},
                      OpeningCase{"LinkOnAnEmptyRow", &shell::TForm1::N5, 2, "http://", 7, 0}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

// The fields take no more than the store reads back: the longest command typed into the edit box,
// or bound from the catalogue box as "*" and its line, comes back whole at the next start.
TEST_F(CommandListTest, TheFieldsTakeNoMoreThanTheStoreReadsBack) {
  Start();
  ASSERT_EQ(Editor().MaxLength(), static_cast<std::int32_t>(model::MaxReadLength));
  // One character less than the edit box, because the binding puts "*" in front: 1 +
  // (MaxReadLength - 1) is just what the store can read back.
  ASSERT_EQ(form.MSL.MaxLength(), static_cast<std::int32_t>(model::MaxReadLength) - 1);
  const std::string typed(static_cast<std::size_t>(Editor().MaxLength()), 't');
  form.List2.SetItemIndex(0);
  form.N3.UserClicked();
  // N3 selects the whole old command, so this replaces it and the box holds exactly MaxLength
  // characters; anything left over would push it past the limit.
  TypeIntoEditor(typed);
  PressInEditor(13);
  form.MSL.UserTextChanged(std::string(static_cast<std::size_t>(form.MSL.MaxLength()), 'm'));
  form.List2.SetItemIndex(1);
  form.N2.UserClicked();
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(Stored("Main", "a0"), typed);
  EXPECT_EQ(Stored("Main", "a1"), "*" + form.MSL.Text());
}

TEST_F(CommandListTest, EnterWithoutAChangeOnAScriptRowBindsTheRowTextAndDropsTheScript) {
  Start();
  form.List2.SetItemIndex(1);
  form.N3.UserClicked();
  // The box was filled with the row's text "*Notes", not with the stored "*Notes,,run notes", so
  // Enter binds the shorter text even though nothing was typed.
  PressInEditor(kEnter);
  EXPECT_EQ(Command(1), "*Notes");
  EXPECT_EQ(Stored("Main", "a1"), "*Notes");
  EXPECT_EQ(form.List2.Item(1), "*Notes");
}

TEST_F(CommandListTest, EnterInAnEmptyEditBoxAndEscBindNothingAndCloseIt) {
  Start();
  const std::string before = File();
  form.List2.SetItemIndex(0);
  form.N3.UserClicked();
  Editor().UserTextChanged("");
  char enter = kEnter;
  // The handler is called directly because it takes the key by reference and reports through it: 0
  // means the key was used up. PressInEditor passes a copy on and would hide that.
  form.Commands.EKP(enter);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(enter, 0) << "the edit box does not beep at Enter";

  form.N4.UserClicked();
  TypeIntoEditor("someone@example.org");
  PressInEditor(kEscape);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(Editor().Text(), "");

  EXPECT_EQ(File(), before);
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe");
  EXPECT_EQ(form.List2.Item(0), "C:\\Tools\\app.exe");
}

TEST_F(CommandListTest, OtherKeysAreTypedIntoTheEditBox) {
  Start();
  form.List2.SetItemIndex(0);
  form.N3.UserClicked();
  char key = 'x';
  form.Commands.EKP(key);
  // A key left unchanged goes on to the edit box as ordinary input.
  EXPECT_EQ(key, 'x');
  EXPECT_TRUE(Editor().Visible());
}

TEST_F(CommandListTest, EnterBindsTheRowAFiredGestureSelectedWhileTheEditBoxWasOpen) {
  // Row 1 is a program path here, so that its firing can be seen as exactly one ShellExecute call.
  Start("[Main]\r\nNum=3\r\n1=0 \r\na0=C:\\Tools\\app.exe\r\n2=90 \r\na1=C:\\up.exe\r\n3=180 \r\n");
  form.List2.SetItemIndex(0);
  form.N3.UserClicked();
  TypeIntoEditor("calc.exe");
  // The user draws the upward gesture (row 1): it fires and selects its rows.
  desktop.Cursor().At(desktop.Now(), {400, 300}).At(desktop.Now() + 15, {400, 260});
  // Raises the release flag at 30, after the pointer has gone 40 pixels up by 15. The run started
  // by Button1 ends at that release, with the path 90 of row 1.
  desktop.At(desktop.Now() + 30, [&] { form.Context.flags.TriggerReleased = true; });
  form.Button1.UserClicked();
  ASSERT_EQ(desktop.CallsNamed("ShellExecute").size(), 1u);
  ASSERT_EQ(form.List2.ItemIndex(), 1);
  EXPECT_TRUE(Editor().Visible());

  // The box was opened over row 0, but Enter takes the row selected at this moment, which the
  // fired gesture has moved to 1.
  PressInEditor(kEnter);

  EXPECT_EQ(Command(1), "calc.exe");
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe");
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\Tools\\app.exe", "calc.exe", ""}));
  EXPECT_EQ(Stored("Main", "a1"), "calc.exe");
}

TEST_F(CommandListTest, ASecondLeftClickOnTheRememberedRowOpensTheEditBox) {
  Start();
  // Tag keeps the remembered row. At the start it is -2, which equals neither a row nor -1, the
  // index of an empty selection, so no first click can pass for a second one.
  EXPECT_EQ(form.List2.Tag(), -2);
  LeftClick(1);
  EXPECT_FALSE(Editor().Visible()) << "the first click only remembers the row";
  EXPECT_EQ(form.List2.Tag(), 1);
  LeftClick(2);
  EXPECT_FALSE(Editor().Visible()) << "another row becomes the remembered one";
  EXPECT_EQ(form.List2.Tag(), 2);
  LeftClick(2);
  ASSERT_TRUE(Editor().Visible());
  // Row 2 begins at 2 * 13 = 26.
  EXPECT_EQ(Editor().Top(), 26);
  EXPECT_EQ(form.List2.Tag(), 2);
  // A button going down on the list closes the box again; the next click on the row reopens it.
  LeftClick(2);
  EXPECT_TRUE(Editor().Visible());
  // No release follows, so nothing reopens the box: the press alone closes it, and with the middle
  // button too.
  form.List2.UserMouseDown(toolkit::MouseButton::Middle, 10, 10);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(Editor().Text(), "");
}

TEST_F(CommandListTest, OnlyTheLeftButtonCountsAsASecondClick) {
  Start();
  LeftClick(0);
  // Both releases happen at y 6, inside the remembered row 0, so the button is all that sets them
  // apart from a second click.
  form.List2.UserMouseUp(toolkit::MouseButton::Right, 10, 6);
  form.List2.UserMouseUp(toolkit::MouseButton::Middle, 10, 6);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(form.List2.Tag(), 0);
  // Without a selection a left click remembers nothing.
  form.List2.SetItemIndex(-1);
  form.List2.UserMouseUp(toolkit::MouseButton::Left, 10, 6);
  EXPECT_EQ(form.List2.Tag(), 0);
}

// Where a right click lands, and which row the menu then acts on.
struct ContextCase {
  std::string name;
  // In List2's client coordinates, where row r covers y from 13 * r to 13 * r + 12.
  Point at;
  std::int32_t selectedBefore;
  std::int32_t selectedAfter;
};
void PrintTo(const ContextCase& c, std::ostream* out) { *out << c.name; }


class EveryContextMenu : public BindingTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(EveryContextMenu, SelectsTheRowUnderThePointerOrKeepsTheSelection) {
  Start();
  form.List2.SetItemIndex(GetParam().selectedBefore);
  form.N3.UserClicked();  // an open edit box closes at the right click

  RightClick(GetParam().at);

  EXPECT_EQ(form.List2.ItemIndex(), GetParam().selectedAfter);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(Editor().Text(), "");
  ASSERT_EQ(form.Act.PopupRequests().size(), 1u) << "Act opens after the handler";
  // The menu opens at the screen point that came with the request, not at the client point: {150,
  // 29} arrives as {406, 58}.
  EXPECT_EQ(form.Act.PopupRequests()[0], (Point{GetParam().at.x + 256, GetParam().at.y + 29}));
}

// The edges pin down the hit test: y 13 is the first pixel of row 1, y 12 the last of row 0, and x
// 0 and 324 are the outermost of the 325 columns. At y 200 the row would be 15, past the last one,
// so the selection stays.
INSTANTIATE_TEST_SUITE_P(CommandList, EveryContextMenu,
                         ::testing::Values(ContextCase{"OnAnotherRow", {150, 2 * 13 + 3}, 0, 2},
                                           ContextCase{"AtTheRowsLeftEdge", {0, 13}, 2, 1},
                                           ContextCase{"AtTheRowsRightEdge", {324, 12}, 2, 0},
                                           ContextCase{"BelowTheRows", {100, 200}, 1, 1}),
                         [](const ::testing::TestParamInfo<ContextCase>& info) { return info.param.name; });

TEST_F(CommandListTest, TheMenuActsOnTheRowTheRightClickSelected) {
  Start();
  form.List2.SetItemIndex(0);
  RightClick(OnRow(2));
  // Picked after the right click, as a user would do it; the catalogue line goes to row 2, which
  // that click selected, and not to row 0.
  form.MSL.UserPicked(0);
  form.N2.UserClicked();
  EXPECT_EQ(Command(2), "*Notes,,run notes");
  EXPECT_EQ(form.List2.Item(2), "*Notes");
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe");
}

// Shift+F10 or the menu key: no pointer position, so the menu acts on the selected row (or none)
// and the pointer's place does not count.
TEST_F(CommandListTest, AMenuAskedForFromTheKeyboardActsOnTheSelectedRow) {
  Start();
  form.MSL.UserPicked(1);
  form.List2.SetItemIndex(2);
  form.N3.UserClicked();  // an open edit box closes at the request
  // The missing first point is what marks a request from the keyboard; the second is the screen
  // point where the menu opens.
  form.List2.UserContextPopup(std::nullopt, {300, 200});
  EXPECT_EQ(form.List2.ItemIndex(), 2);
  EXPECT_FALSE(Editor().Visible());
  EXPECT_EQ(form.Act.PopupRequests(), (std::vector<Point>{{300, 200}}));
  form.N2.UserClicked();
  EXPECT_EQ(Command(2), "*Mail,,send mail");
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe") << "the top row stays as it was";

  // With no row selected, none is chosen for it.
  form.List2.SetItemIndex(-1);
  form.List2.UserContextPopup(std::nullopt, {256, 29});
  EXPECT_EQ(form.List2.ItemIndex(), -1);
  // The menu is still shown, although there is no row for it to act on.
  EXPECT_EQ(form.Act.PopupRequests().size(), 2u);
}

// A drop, where it lands, and what it binds.
struct DropCase {
  std::string name;
  std::vector<std::string> files;
  Point at;
  std::int32_t boundRow;  // -1: nothing
};
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }


class EveryDrop : public BindingTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(EveryDrop, BindsOneFileToTheRowDroppedOnAndLeavesTheSelection) {
  Start();
  const std::string before = File();
  // Row 0 is selected while no drop lands on it, so a binding that went by the selection instead
  // of the drop point would show.
  form.List2.SetItemIndex(0);

  Drop(GetParam().files, GetParam().at);

  EXPECT_EQ(form.List2.ItemIndex(), 0);
  EXPECT_EQ(desktop.CallsNamed("FinishDrop").size(), 1u) << "the drop is freed in every case";
  // A drop involves no file dialog, so there is no changed directory to set back.
  EXPECT_TRUE(desktop.CallsNamed("SetCurrentDirectory").empty());
  if (GetParam().boundRow < 0) {
    EXPECT_EQ(File(), before);
    EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"C:\\Tools\\app.exe", "*Notes", ""}));
    return;
  }
  const std::string& path = GetParam().files[0];
  EXPECT_EQ(Command(GetParam().boundRow), path);
  EXPECT_EQ(form.List2.Item(GetParam().boundRow), path);
  // For row 2 the key is new and is written as A2, yet it is read here as a2: the store finds a
  // key whatever its case.
  EXPECT_EQ(Stored("Main", "a" + std::to_string(GetParam().boundRow)), path);
}

// At y 27 the drop is in row 2, which covers 26 to 38; at y 41 it is two pixels below it, where
// there is no row. Two files are refused together: the first is not bound in place of both.
INSTANTIATE_TEST_SUITE_P(
    CommandList, EveryDrop,
    ::testing::Values(DropCase{"OneFileOnARow", {"C:\\Docs\\plan.txt"}, {30, 2 * 13 + 1}, 2},
                      // A path longer than 255 characters is bound whole.
                      DropCase{"ALongPath", {"C:\\" + std::string(300, 'd') + "\\notes.txt"}, {30, 13}, 1},
                      DropCase{"TwoFiles", {"C:\\a.txt", "C:\\b.txt"}, {30, 13}, -1},
                      DropCase{"BelowTheRows", {"C:\\Docs\\plan.txt"}, {30, 3 * 13 + 2}, -1}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

TEST_F(CommandListTest, StartUpMakesTheHiddenEditBoxInTheListAndAcceptsDropsAfterTheSharedBlock) {
  // Created directly instead of through Start, which clears the recorded calls and with them the
  // start-up steps examined here.
  application.CreateForm(form);
  toolkit::Edit* editor = form.Commands.InlineEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->Visible());
  EXPECT_EQ(editor->ParentWindow(), &form.List2);
  EXPECT_EQ(editor->Owner(), &form);
  EXPECT_EQ(editor->Name(), "InlineEditor");
  EXPECT_EQ(editor->Left(), 0);
  const auto names = desktop.CallNames();
  const auto shared = std::find(names.begin(), names.end(), "CreateSharedBlock");
  const auto drops = std::find(names.begin(), names.end(), "DragAcceptFiles");
  ASSERT_NE(drops, names.end());
  // If the block had not been created at all, shared would be the end of the list and this would
  // fail as well, so it needs no check of its own.
  EXPECT_LT(shared, drops);
  const auto accepted = desktop.CallsNamed("DragAcceptFiles");
  ASSERT_EQ(accepted.size(), 1u);
  // The list itself is registered for drops, not the form, so a drop point arrives in the
  // coordinates that the rows use.
  EXPECT_EQ(accepted[0].args[0].Number(), static_cast<std::int64_t>(form.List2.Handle()));
  EXPECT_EQ(accepted[0].args[1].Number(), 1);
}

TEST_F(CommandListTest, TheMenuShowsItsItemsInTheChosenLanguage) {
  Start("[Main]\r\nLanguage=Russian\r\n");
  std::vector<std::string> captions;
  for (const toolkit::MenuItem* item : form.Act.Items()) captions.push_back(item->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"Файл", "Команда", "Своё", "Письмо", "Ссылка", "Программа...",
                                                "Все программы"}));
  // Index 0 is English. The same items are read again without a restart, so the change of language
  // has to reach the menu at once.
  form.Lang.UserPicked(0);
  captions.clear();
  for (const toolkit::MenuItem* item : form.Act.Items()) captions.push_back(item->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"File", "Command", "Custom", "Mail", "Link", "Program...", "All programs"}));
  // The default item is the one that opens the file dialog, as a double click on a row does.
  EXPECT_TRUE(form.N1.Default());
}

}  // namespace
}  // namespace ostrel::binding
