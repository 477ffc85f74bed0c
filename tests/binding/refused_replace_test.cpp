// A replace of Gesture.ini that the file system refuses, in the middle of a user's action: one
// error box, and the file, the table and every list as they were before the action, so that the
// window still shows what the file holds.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "binding_fixture.h"

namespace ostrel::binding {
namespace {

using testing::BindingTest;

// What the window shows and holds of the gestures and the catalogue.
struct WindowState {
  std::array<model::GestureRow, model::MaxGestures> rows;
  std::int32_t count;
  std::vector<std::string> list1, list2, catalogue;
  std::string catalogueText;
  std::int32_t selectedGesture;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// A recording by movement started by `start`: one step right of the screen's centre, then Esc.
void RecordAStepAndCommit(BindingTest& t, const std::function<void()>& start) {
  const platform::sim::Milliseconds now = t.desktop.Now();
  t.desktop.Cursor().At(now + 10, {552, 384});
  t.desktop.At(now + 20, [&t] { t.form.UserKeyPress(27); });
  start();
  EXPECT_FALSE(t.form.Recorder.Recording());
}

struct RefusedCase {
  std::string name;
  std::function<void(BindingTest&)> prepare;  // before the writes are refused
  std::function<void(BindingTest&)> act;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class EveryRefusedAction : public BindingTest, public ::testing::WithParamInterface<RefusedCase> {
 public:
  WindowState State() {
    const model::GestureTable& table = form.Table();
    return {table.Rows, table.GestureCount,
            form.List1.Items(), form.List2.Items(), form.MSL.Items(), form.MSL.Text(), form.List1.ItemIndex()};
  }
};

TEST_P(EveryRefusedAction, LeavesTheFileTheTableAndTheListsAsBefore) {
  Start();
  GetParam().prepare(*this);
  const std::string file = File();
  const WindowState before = State();
  RefuseWrites();

  GetParam().act(*this);

  EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{"Unable to write to .\\Gesture.ini"}));
  EXPECT_EQ(File(), file);
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(form.List2.Items(), before.list2);
  EXPECT_EQ(form.MSL.Items(), before.catalogue);
}

INSTANTIATE_TEST_SUITE_P(
    Store, EveryRefusedAction,
    ::testing::Values(
        RefusedCase{"GestureDelete", [](BindingTest& t) { t.form.List1.UserSelected(0); },
                    [](BindingTest& t) { t.form.Button3.UserClicked(); }},
        RefusedCase{"CatalogueDelete", [](BindingTest& t) { t.form.MSL.UserPicked(0); },
                    [](BindingTest& t) { t.form.Button6.UserClicked(); }},
        RefusedCase{"CatalogueAdd", [](BindingTest& t) { t.form.MSL.UserTextChanged("New,,line"); },
                    [](BindingTest& t) { t.form.Button5.UserClicked(); }},
        RefusedCase{"CatalogueCommand",
                    [](BindingTest& t) {
                      t.form.List2.SetItemIndex(2);
                      t.form.MSL.UserPicked(1);
                    },
                    [](BindingTest& t) { t.form.N2.UserClicked(); }},
        RefusedCase{"DroppedFile", [](BindingTest&) {},
                    [](BindingTest& t) { t.Drop({"C:\\Docs\\plan.txt"}, t.OnRow(0)); }},
        RefusedCase{"NewGestureCommit", [](BindingTest& t) { t.form.List1.UserSelected(1); },
                    [](BindingTest& t) { RecordAStepAndCommit(t, [&] { t.form.Button2.UserClicked(); }); }},
        RefusedCase{"ContinuedGestureCommit", [](BindingTest& t) { t.form.List1.UserSelected(1); },
                    [](BindingTest& t) { RecordAStepAndCommit(t, [&] { t.form.List1.UserDoubleClicked(); }); }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(BindingTest, AReadOnlyStoreRefusesABindingWithTheSameBox) {
  Start();
  std::filesystem::permissions(folder.Store(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  const std::string file = File();
  form.List2.SetItemIndex(0);
  form.N3.UserClicked();
  TypeIntoEditor("calc.exe");
  PressInEditor(13);
  EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{"Unable to write to .\\Gesture.ini"}));
  EXPECT_EQ(File(), file);
  EXPECT_EQ(Command(0), "C:\\Tools\\app.exe");
  EXPECT_EQ(form.List2.Item(0), "C:\\Tools\\app.exe");
  // The typed text is not lost: the edit box stays open for another try or Esc.
  EXPECT_TRUE(Editor().Visible());
  EXPECT_EQ(Editor().Text(), "calc.exe");
}

}  // namespace
}  // namespace ostrel::binding
