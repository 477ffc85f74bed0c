/*
 * Builds a form of five controls and keeps two files about it: a log of handled events and a
 * snapshot of the controls' state. The handlers set in Build open, commit and close the editor
 * over the list and delete from the combo box; they report through Log, which also refreshes the
 * snapshot. A 50 ms timer picks up changes that no handler logs, such as a scrolled list.
 */
#include "fixture_form.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "shell/control_ids.h"

namespace ostrel::e2e {

namespace {

// Thirty rows of 13 pixels need 390, far more than the 160 the list is high, so the list has to
// scroll.
constexpr int kRows = 30;

std::string Number(std::int32_t value) { return std::to_string(value); }

}  // namespace

// Opening events.txt with trunc empties what an earlier run left, since Log only appends. The
// first snapshot is written because writtenState_ starts empty and State is not.
FixtureForm::FixtureForm(std::string folder) : folder_(std::move(folder)) {
  Build();
  std::ofstream(folder_ + "\\events.txt", std::ios::trunc);
  WriteStateIfChanged();
}

void FixtureForm::Build() {
  SetCaption("Ostrel toolkit fixture");
  SetBounds(0, 0, 480, 360);
  SetCenteredOnScreen(true);
  SetKeyPreview(true);
  struct Placed {
    toolkit::Control& control;
    std::string_view name;
    std::int32_t left, top, width, height;
  };
  // The place in this table is also the tab order, from List2 with 0 to InlineEditor with 4.
  const Placed placed[] = {
      {List2, "List2", 8, 8, 300, 160},   {MSL, "MSL", 8, 200, 300, 21},
      {Button6, "Button6", 320, 200, 75, 25}, {Lang, "Lang", 8, 240, 100, 21},
      {InlineEditor, shell::kInlineEditor.name, 0, 0, 0, 0},
  };
  std::int32_t tabOrder = 0;
  for (const Placed& item : placed) {
    item.control.SetName(std::string(item.name));
    item.control.SetControlId(shell::ControlId(item.name));
    item.control.SetBounds(item.left, item.top, item.width, item.height);
    item.control.SetTabOrder(tabOrder++);
  }

  MSL.SetStyle(toolkit::ComboStyle::DropDown);
  for (const char* line : {"alpha", "beta", "gamma"}) MSL.Add(line);
  MSL.OnChange = [this] { Log("MSL change " + Number(MSL.ItemIndex()) + " " + MSL.Text()); };
  Button6.SetCaption("Delete");
  Button6.OnClick = [this] { DeleteSelectedLine(); };

  Lang.SetStyle(toolkit::ComboStyle::DropDownList);
  Lang.Add("English");
  Lang.Add("Russian");
  Lang.SetItemIndex(0);
  Lang.OnChange = [this] { Log("Lang change " + Number(Lang.ItemIndex())); };

  List2.SetItemHeight(13);
  for (int row = 0; row < kRows; ++row) List2.Add("row " + Number(row));
  List2.OnDblClick = [this] { OpenEditor(); };

  // The editor's bounds count from the list's corner, so OpenEditor can use a row's rectangle
  // unchanged.
  InlineEditor.SetParentWindow(&List2);
  InlineEditor.SetVisible(false);
  InlineEditor.OnKeyPress = [this](char& key) { EditorKeyPress(key); };

  stateTimer_.SetInterval(50);
  stateTimer_.OnTimer = [this] { WriteStateIfChanged(); };
}

void FixtureForm::OpenEditor() {
  const std::int32_t row = List2.ItemIndex();
  // Without a selected row nothing opens and editedRow_ keeps its value.
  if (row < 0) return;
  editedRow_ = row;
  const toolkit::Rect place = List2.ItemRect(row);
  InlineEditor.SetBounds(place.left, place.top, place.Width(), place.Height());
  InlineEditor.SetText(List2.Item(row));
  InlineEditor.SetVisible(true);
  InlineEditor.SetFocus();
  Log("editor opens on row " + Number(row) + " at top " + Number(place.top));
}

void FixtureForm::EditorKeyPress(char& key) {
  if (key == '\x1B') {
    key = 0;
    InlineEditor.SetVisible(false);
    Log("editor closes");
  } else if (key == '\r') {
    key = 0;
    // The row the editor covers on the screen is the one it stands for.
    List2.SetItem(editedRow_, InlineEditor.Text());
    InlineEditor.SetVisible(false);
    Log("bind " + Number(editedRow_) + " " + InlineEditor.Text());
  }
}

void FixtureForm::DeleteSelectedLine() {
  const std::int32_t selected = MSL.ItemIndex();
  Log("Button6 delete " + Number(selected));
  if (selected < 0) return;
  // Saved before the deletion and put back after it: deleting "beta" leaves alpha and gamma in the
  // list while the field is still given "beta".
  const std::string shown = MSL.Text();
  MSL.Delete(selected);
  MSL.SetText(shown);
}

void FixtureForm::Log(const std::string& line) {
  // The temporary stream closes at the end of the statement, so the event is written before the
  // state is refreshed.
  std::ofstream(folder_ + "\\events.txt", std::ios::app) << line << "\n";
  WriteStateIfChanged();
}

std::string FixtureForm::State() const {
  std::ostringstream state;
  state << "MSL\t" << MSL.ItemIndex() << "\t" << MSL.Text() << "\n";
  state << "MSL items";
  for (const std::string& item : MSL.Items()) state << "\t" << item;
  state << "\n";
  state << "Lang\t" << Lang.ItemIndex() << "\n";
  state << "List2\t" << List2.TopIndex() << "\t" << List2.ItemIndex() << "\n";
  state << "InlineEditor\t" << (InlineEditor.Visible() ? 1 : 0) << "\t" << InlineEditor.Left()
        << "\t" << InlineEditor.Top() << "\t" << InlineEditor.Width() << "\t"
        << InlineEditor.Height() << "\t" << InlineEditor.Text() << "\n";
  return state.str();
}

void FixtureForm::WriteStateIfChanged() {
  const std::string state = State();
  if (state == writtenState_) return;
  writtenState_ = state;
  // Written whole to a sibling and renamed over, so a reader never sees half a state.
  const std::string file = folder_ + "\\state.txt";
  // This stream too is closed by the end of the statement, before the rename.
  std::ofstream(file + ".new", std::ios::trunc | std::ios::binary) << state;
  MoveFileExA((file + ".new").c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace ostrel::e2e
