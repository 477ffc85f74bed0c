#pragma once
// The command list List2: a command is bound to a gesture through the open-file dialog, the text
// of the catalogue box, an edit box laid over the row (custom text, a mail address, a web link; a
// second left click on the selected row opens it too) or a file dropped from the shell. Every
// binding puts the row's command key in Gesture.ini first and then sets the table's command and
// the row's text, so a write the file refuses leaves all three as they were.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "context/program_context.h"
#include "toolkit/combo_box.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/list_box.h"
#include "toolkit/open_dialog.h"

namespace ostrel::binding {

// The main window, which owns the edit box; the command list; the catalogue box, whose text the
// "Command" item binds; and the open-file dialog.
struct CommandListControls {
  toolkit::Form& Form1;
  toolkit::ListBox& List2;
  toolkit::ComboBox& MSL;
  toolkit::OpenDialog& OD;
};

class CommandList {
 public:
  CommandList(ProgramContext& context, CommandListControls controls);

  // Start-up: the hidden edit box, its native parent the window of List2 (so that its place is
  // in the list's client coordinates), and List2's window as a target for dropped files. The
  // window names the edit box.
  toolkit::Edit& CreateInlineEditor();
  void AcceptDroppedFiles();

  // The open-file dialog binds the chosen file to the selected row.
  void List2DblClick();
  void N1Click();
  // "*" and the catalogue box's text, shown as "*" and its label.
  void N2Click();
  // The edit box over the selected row: its text; "mailto:" and its text; "http://" and its text.
  void N3Click();
  void N4Click();
  void N5Click();
  // "Program...": the selected row belongs, from now on, to the program of the next window the
  // user clicks (Esc: it stays as it was). "All programs": it belongs to every program again.
  void ProgramItemClick();
  void AllProgramsItemClick();
  // A key in the edit box: Enter binds its text to the row selected now, Esc drops it.
  void EKP(char& key);
  void List2MouseDown(toolkit::MouseButton button, std::int32_t x, std::int32_t y);
  // A left click that ends on the row the last one ended on opens the edit box (the Tag keeps it).
  void List2MouseUp(toolkit::MouseButton button, std::int32_t x, std::int32_t y);
  // Before Act opens: the row under the pointer is selected (none there: the selection stays).
  // Asked for from the keyboard (no position), the menu acts on the selected row, beside which
  // it opens.
  void List2ContextPopup(std::optional<platform::Point> position, bool& handled);
  // WM_DROPFILES on List2: one file binds its whole path to the row dropped on.
  void WMDropFiles(std::uintptr_t drop, std::intptr_t lParam);

  // The edit box over a row; nullptr until start-up has made it.
  toolkit::Edit* InlineEditor() const { return editor_.get(); }

 private:
  // Shows the edit box over the selected row with `prefix` and the row's text, selected after
  // the prefix, and gives it the keyboard focus.
  void OpenEditor(std::string_view prefix);
  void CloseEditor();
  void BindFileFromDialog();
  // The store's part first; the row and the table only once the file holds the key.
  void Bind(std::int32_t row, const std::string& command, const std::string& rowText);
  // The same for the program the row belongs to (empty: every program).
  void BindProgram(std::int32_t row, const std::string& program);

  ProgramContext& context_;
  CommandListControls controls_;
  std::unique_ptr<toolkit::Edit> editor_;
};

}  // namespace ostrel::binding
