#pragma once
// The window of toolkit_fixture.exe: a few controls made through the portable toolkit and its
// Win32 peers, named and numbered as the program's (so uiprobe reads and drives them), and a
// record of what the toolkit holds, so a test can hold it against what the native windows show.
//   MSL      combo box with an edit field; Button6 deletes its selected item as the catalogue does
//   Lang     drop-down list English / Russian
//   List2    thirty rows; a double-click opens InlineEditor (an edit in List2's own window) on the
//            selected row, Enter writes the editor's text into that row, Esc closes it
// Every event goes to events.txt as one line; the toolkit's state of every control is written
// to state.txt whenever it changes. Both are in the folder named on the command line; texts are
// the controls' 8-bit bytes as they are.
#include <string>

#include "toolkit/toolkit.h"

namespace ostrel::e2e {

class FixtureForm : public toolkit::Form {
 public:
  explicit FixtureForm(std::string folder);

 private:
  void Build();
  void OpenEditor();
  void EditorKeyPress(char& key);
  void DeleteSelectedLine();
  void Log(const std::string& line);
  std::string State() const;
  void WriteStateIfChanged();

  std::string folder_;
  std::string writtenState_;
  std::int32_t editedRow_ = -1;

  toolkit::ComboBox MSL{*this};
  toolkit::Button Button6{*this};
  toolkit::ComboBox Lang{*this};
  toolkit::ListBox List2{*this};
  toolkit::Edit InlineEditor{*this};
  toolkit::Timer stateTimer_{this};
};

}  // namespace ostrel::e2e
