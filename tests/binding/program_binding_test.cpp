// The program a gesture belongs to, as the command list binds it: "Program..." takes the program
// of the window the user clicks next, "All programs" clears it, and the row shows it after its
// command without the command changing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "binding_fixture.h"

namespace ostrel::binding {
namespace {

using platform::Point;
using testing::BindingTest;

class ProgramBindingTest : public BindingTest {
 protected:
  // A window of notepad.exe under the point the user will click.
  void ClickOnNotepad() {
    desktop.facts.programAreas = {{{400, 300, 600, 500}, "notepad.exe"}};
    desktop.facts.pickedPoint = Point{500, 400};
  }
};

TEST_F(ProgramBindingTest, ProgramBindsTheSelectedRowToTheProgramOfTheWindowClicked) {
  Start();
  ClickOnNotepad();
  form.List2.SetItemIndex(1);

  form.ProgramItem.UserClicked();

  EXPECT_EQ(desktop.CallsNamed("PickPoint").size(), 1u);
  EXPECT_EQ(Stored("Main", "p1"), "notepad.exe");
  EXPECT_EQ(form.Table().Rows[1].Program, "notepad.exe");
  EXPECT_EQ(form.List2.Items(),
            (std::vector<std::string>{"C:\\Tools\\app.exe", "*Notes  [notepad.exe]", ""}));
  // The command and its key stay as they were.
  EXPECT_EQ(Command(1), "*Notes,,run notes");
  EXPECT_EQ(Stored("Main", "a1"), "*Notes,,run notes");
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ProgramBindingTest, ARowOfAProgramEditsAndRebindsItsCommandAndKeepsItsProgram) {
  Start();
  ClickOnNotepad();
  form.List2.SetItemIndex(1);
  form.ProgramItem.UserClicked();

  // The edit box holds the command's text, not the program shown after it.
  form.N3.UserClicked();
  EXPECT_EQ(Editor().Text(), "*Notes");
  PressInEditor(27);
  form.MSL.UserPicked(1);
  form.N2.UserClicked();

  EXPECT_EQ(form.List2.Item(1), "*Mail  [notepad.exe]");
  EXPECT_EQ(Command(1), "*Mail,,send mail");
  EXPECT_EQ(Stored("Main", "p1"), "notepad.exe");

  form.AllProgramsItem.UserClicked();

  EXPECT_EQ(form.List2.Item(1), "*Mail");
  EXPECT_EQ(form.Table().Rows[1].Program, "");
  // Every program again: no key, as a row that never had a program.
  EXPECT_EQ(Stored("Main", "p1"), "<missing>");
  EXPECT_EQ(Command(1), "*Mail,,send mail");
}

TEST_F(ProgramBindingTest, EscOrAClickWhereNoProgramCanBeReadChangesNothing) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Esc" : "no program there");
    Start("[Main]\r\nNum=2\r\n1=0 \r\na0=x\r\np0=calc.exe\r\n2=90 \r\na1=y\r\n");
    const std::string before = File();
    desktop.facts.programAreas.clear();
    desktop.facts.pickedPoint = escape ? std::nullopt : std::optional<Point>(Point{10, 10});
    form.List2.SetItemIndex(0);

    form.ProgramItem.UserClicked();

    EXPECT_EQ(File(), before);
    EXPECT_EQ(form.Table().Rows[0].Program, "calc.exe");
    EXPECT_EQ(form.List2.Item(0), "x  [calc.exe]");
  }
}

TEST_F(ProgramBindingTest, WithNoRowSelectedNobodyIsAskedToPoint) {
  Start();
  ClickOnNotepad();
  form.List2.SetItemIndex(-1);
  form.ProgramItem.UserClicked();
  form.AllProgramsItem.UserClicked();
  EXPECT_TRUE(desktop.CallsNamed("PickPoint").empty());
  EXPECT_EQ(File(), testing::kThreeGestures);
}

TEST_F(ProgramBindingTest, ARefusedWriteLeavesTheFileTheTableAndTheRowAsTheyWere) {
  Start();
  ClickOnNotepad();
  form.List2.SetItemIndex(2);
  const std::string before = File();
  RefuseWrites();

  form.ProgramItem.UserClicked();

  EXPECT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(form.Table().Rows[2].Program, "");
  EXPECT_EQ(form.List2.Item(2), "");
}

TEST_F(ProgramBindingTest, TheStartShowsEachRowsProgramAfterItsCommand) {
  Start("[Main]\r\nNum=2\r\n1=0 \r\na0=*Close tab,,keys ^w\r\np0=FireFox.exe\r\n2=90 \r\na1=calc.exe\r\n");
  EXPECT_EQ(form.List2.Items(), (std::vector<std::string>{"*Close tab  [FireFox.exe]", "calc.exe"}));
  EXPECT_EQ(form.Table().Rows[0].Program, "FireFox.exe");
  EXPECT_EQ(Command(0), "*Close tab,,keys ^w");
}

}  // namespace
}  // namespace ostrel::binding
