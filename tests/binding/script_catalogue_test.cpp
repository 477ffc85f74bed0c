// The script catalogue in the live window: Add with its duplicate test (Latin letters folded,
// everything else as it is), Delete with the later keys moved down, and the edit field's text
// through both.
#include "binding/script_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding_fixture.h"
#include "model/gesture_load.h"
#include "model/memory_list_rows.h"

namespace ostrel::binding {
namespace {

using testing::BindingTest;

// A typed text against the stored lines: whether Add appends it.
struct AddCase {
  std::string name;
  std::string messages;  // the lines of section "Messages" after its header
  std::string typed;
  bool added;
};
void PrintTo(const AddCase& c, std::ostream* out) { *out << c.name; }


class EveryAdd : public BindingTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(EveryAdd, AppendsOnlyALineThatNoKeyHolds) {
  Start("[Main]\r\nNum=0\r\n[Messages]\r\n" + GetParam().messages);
  const std::vector<std::string> itemsBefore = form.MSL.Items();
  const std::string fileBefore = File();
  form.MSL.UserTextChanged(GetParam().typed);

  form.Button5.UserClicked();

  EXPECT_EQ(form.MSL.Text(), GetParam().typed) << "the edit field keeps its text";
  EXPECT_EQ(form.MSL.ItemIndex(), -1);
  std::vector<std::string> items = itemsBefore;
  if (!GetParam().added) {
    EXPECT_EQ(form.MSL.Items(), items);
    EXPECT_EQ(File(), fileBefore);
    return;
  }
  items.push_back(GetParam().typed);
  EXPECT_EQ(form.MSL.Items(), items);
  // The section as the list shows it: the new line is the last key, the count the list's.
  const std::string key = std::to_string(items.size());
  EXPECT_EQ(Stored("Messages", "NumOfMessages"), key);
  EXPECT_NE(File().find("\r\n" + key + "=" + GetParam().typed + "\r\n"), std::string::npos) << File();
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ScriptCatalogue, EveryAdd,
    ::testing::Values(
        AddCase{"ANewLine", "NumOfMessages=2\r\n1=Notes,,run notes\r\n2=Mail,,send\r\n", "Calc,,run calc", true},
        AddCase{"TheFirstLine", "", "Calc,,run calc", true},
        AddCase{"LatinCaseOnly", "NumOfMessages=2\r\n1=Notes,,run notes\r\n2=Mail,,send\r\n", "mAIL,,SEND", false},
        // "Зам" and "зам" in code page 1251: Cyrillic letters keep their case.
        AddCase{"CyrillicCaseOnly", "NumOfMessages=1\r\n1=\xC7\xE0\xEC,,x\r\n", "\xE7\xE0\xEC,,x", true},
        AddCase{"SameCyrillic", "NumOfMessages=1\r\n1=\xC7\xE0\xEC,,x\r\n", "\xC7\xE0\xEC,,X", false},
        // Typed blanks count; stored ones are trimmed by the read.
        AddCase{"TypedBlanksAtTheEnds", "NumOfMessages=1\r\n1=Notes,,run\r\n", " Notes,,run ", true},
        AddCase{"StoredBlanksAtTheEnds", "NumOfMessages=1\r\n1=  Notes,,run \t\r\n", "Notes,,run", false},
        AddCase{"EmptyTextWhileEveryKeyHoldsALine", "NumOfMessages=1\r\n1=Notes\r\n", "", true},
        AddCase{"EmptyTextWithAKeyMissing", "NumOfMessages=3\r\n1=Notes\r\n3=Mail\r\n", "", false},
        AddCase{"EmptyTextWithAnEmptyKey", "NumOfMessages=2\r\n1=Notes\r\n2=\r\n", "", false},
        // A count far above the lines stored: only the lines there are compared.
        AddCase{"AHugeCount", "NumOfMessages=2000000000\r\n1=Notes\r\n", "Mail", true},
        AddCase{"AHugeCountHoldingTheLine", "NumOfMessages=2000000000\r\n7=Mail\r\n", "MAIL", false},
        // Compared whole: a stored line longer than a read gives differs from its cut copy.
        AddCase{"TheCutCopyOfALongLine", "NumOfMessages=1\r\n1=" + std::string(3000, 'x') + "\r\n",
                std::string(model::MaxReadLength, 'x'), true},
        AddCase{"ALongLineWhole", "NumOfMessages=1\r\n1=" + std::string(3000, 'x') + "\r\n",
                std::string(3000, 'x'), false}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return info.param.name; });

class ScriptCatalogueTest : public BindingTest {
 protected:
  const std::string kThreeLines =
      "[Messages]\r\nNumOfMessages=3\r\n1=First,,one\r\n2=Second,,two\r\n3=Third,,three\r\n[Tail]\r\nk=v\r\n";
};

TEST_F(ScriptCatalogueTest, DeletingTheFirstOfThreeMovesTheLaterLinesDownAKey) {
  Start(kThreeLines);
  form.MSL.UserPicked(0);

  form.Button6.UserClicked();

  EXPECT_EQ(File(), "[Messages]\r\nNumOfMessages=2\r\n1=Second,,two\r\n2=Third,,three\r\n[Tail]\r\nk=v\r\n");
  EXPECT_EQ(form.MSL.Items(), (std::vector<std::string>{"Second,,two", "Third,,three"}));
  EXPECT_EQ(form.MSL.Text(), "First,,one") << "the edit field still shows the deleted line";
  EXPECT_EQ(form.MSL.ItemIndex(), -1);

  // Add right after puts it back, at the end.
  form.Button5.UserClicked();
  EXPECT_EQ(form.MSL.Items(), (std::vector<std::string>{"Second,,two", "Third,,three", "First,,one"}));
  EXPECT_EQ(File(), "[Messages]\r\nNumOfMessages=3\r\n1=Second,,two\r\n2=Third,,three\r\n3=First,,one\r\n"
                    "[Tail]\r\nk=v\r\n");
}

TEST_F(ScriptCatalogueTest, DeletingTheLastMovesNothing) {
  Start(kThreeLines);
  form.MSL.UserPicked(2);
  form.Button6.UserClicked();
  EXPECT_EQ(File(), "[Messages]\r\nNumOfMessages=2\r\n1=First,,one\r\n2=Second,,two\r\n[Tail]\r\nk=v\r\n");
  EXPECT_EQ(form.MSL.Items(), (std::vector<std::string>{"First,,one", "Second,,two"}));
  EXPECT_EQ(form.MSL.Text(), "Third,,three");
}

TEST_F(ScriptCatalogueTest, AddKeepsTheSelectionOfTheList) {
  Start(kThreeLines);
  form.MSL.UserPicked(1);
  form.MSL.SetText("Fourth,,four");  // a text put in the field while a line stays selected
  form.Button5.UserClicked();
  EXPECT_EQ(form.MSL.Items(), (std::vector<std::string>{"First,,one", "Second,,two", "Third,,three", "Fourth,,four"}));
  EXPECT_EQ(form.MSL.ItemIndex(), 1);
  EXPECT_EQ(form.MSL.Text(), "Fourth,,four");
}

TEST_F(ScriptCatalogueTest, DeleteWithoutASelectionDoesNothing) {
  Start(kThreeLines);
  form.MSL.UserTextChanged("Second,,two");
  form.Button6.UserClicked();
  EXPECT_EQ(File(), kThreeLines);
  EXPECT_EQ(form.MSL.Count(), 3);
}

// A hand-edited section (keys missing, a count that does not match, keys beyond it): each change
// writes the section as the list shows it, so the next start shows the list as it was left.
struct HandEditedCase {
  std::string name;
  std::string messages;                   // the lines of section "Messages" after its header
  std::int32_t deleted;                   // the item deleted, or -1 for an Add of `added`
  std::string added;
  std::string written;                    // the section's lines afterwards
  std::vector<std::string> shown;
};
void PrintTo(const HandEditedCase& c, std::ostream* out) { *out << c.name; }

class HandEditedSection : public BindingTest, public ::testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedSection, IsWrittenAsTheListShowsIt) {
  const HandEditedCase& c = GetParam();
  Start("[Messages]\r\n" + c.messages + "[Tail]\r\nk=v\r\n");
  if (c.deleted >= 0) {
    form.MSL.UserPicked(c.deleted);
    form.Button6.UserClicked();
  } else {
    form.MSL.UserTextChanged(c.added);
    form.Button5.UserClicked();
  }
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(File(), "[Messages]\r\n" + c.written + "[Tail]\r\nk=v\r\n");
  EXPECT_EQ(form.MSL.Items(), c.shown);
  model::GestureStore store(".\\Gesture.ini", folder.Path());
  model::MemoryListRows loaded;
  model::LoadCatalogue(store, loaded);
  EXPECT_EQ(loaded.Items(), c.shown) << "the next start shows what the list showed";
}

INSTANTIATE_TEST_SUITE_P(
    ScriptCatalogue, HandEditedSection,
    ::testing::Values(
        HandEditedCase{"DeleteBeforeAGap", "NumOfMessages=4\r\n1=L1\r\n3=L3\r\n4=L4\r\n", 0, "",
                       "NumOfMessages=2\r\n1=L3\r\n2=L4\r\n", {"L3", "L4"}},
        HandEditedCase{"DeleteWithTheLastKeyFarUp", "NumOfMessages=6\r\n1=L1\r\n2=L2\r\n6=L6\r\n", 0, "",
                       "NumOfMessages=2\r\n1=L2\r\n2=L6\r\n", {"L2", "L6"}},
        HandEditedCase{"AddWithHiddenKeysBeyondTheCount", "NumOfMessages=1\r\n1=L1\r\n2=L2\r\n3=L3\r\n", -1,
                       "New", "NumOfMessages=2\r\n1=L1\r\n2=New\r\n", {"L1", "New"}},
        HandEditedCase{"AddWithAStrayKey", "x=1\r\nNumOfMessages=1\r\n; kept\r\n1=L1\r\n", -1, "New",
                       "NumOfMessages=2\r\n1=L1\r\n2=New\r\n; kept\r\n", {"L1", "New"}},
        // A line keeps the file's spelling: its quotes, and a tail past what a read gives.
        HandEditedCase{"DeleteKeepsQuotedAndLongLines",
                       "NumOfMessages=3\r\n1=gone\r\n2=\" Sign,,keys x \"\r\n3=" + std::string(3000, 'y') + "\r\n", 0,
                       "", "NumOfMessages=2\r\n1=\" Sign,,keys x \"\r\n2=" + std::string(3000, 'y') + "\r\n",
                       {" Sign,,keys x ", std::string(model::MaxReadLength, 'y')}}),
    [](const ::testing::TestParamInfo<HandEditedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ostrel::binding
