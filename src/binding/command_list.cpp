#include "binding/command_list.h"

#include "model/gesture_store.h"
#include "model/gesture_table.h"
#include "model/program_name.h"
#include "model/script_label.h"
#include "model/store_keys.h"

namespace ostrel::binding {
namespace {

constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr std::int32_t kEditorHeight = 21;
constexpr std::string_view kMailPrefix = "mailto:";
constexpr std::string_view kLinkPrefix = "http://";

// The program table row `row` belongs to; empty for every program and for a row past the table.
std::string ProgramOf(const model::GestureTable& table, std::int32_t row) {
  if (row < 0 || row >= model::MaxGestures) return {};
  return table.Rows[static_cast<std::size_t>(row)].Program;
}

}  // namespace

CommandList::CommandList(ProgramContext& context, CommandListControls controls)
    : context_(context), controls_(controls) {}

toolkit::Edit& CommandList::CreateInlineEditor() {
  editor_ = std::make_unique<toolkit::Edit>(controls_.Form1);
  editor_->SetVisible(false);
  editor_->SetParentWindow(&controls_.List2);
  // No longer a command than the store reads back whole.
  editor_->SetMaxLength(static_cast<std::int32_t>(model::MaxReadLength));
  editor_->SetBounds(0, 0, controls_.List2.ClientWidth(), kEditorHeight);
  editor_->OnKeyPress = [this](char& key) { EKP(key); };
  return *editor_;
}

void CommandList::AcceptDroppedFiles() {
  context_.platform.windows.DragAcceptFiles(controls_.List2.Handle(), true);
}

void CommandList::List2DblClick() { BindFileFromDialog(); }

void CommandList::N1Click() { List2DblClick(); }

void CommandList::BindFileFromDialog() {
  controls_.OD.SetInitialDir(".");
  if (!controls_.OD.Execute()) return;
  // The dialog may have moved the current directory.
  context_.platform.kernel.SetCurrentDirectory(context_.ProgramDirectory);
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row < 0) return;
  const std::string path = controls_.OD.FileName();
  Bind(row, path, path);
}

void CommandList::N2Click() {
  const std::string text = controls_.MSL.Text();
  if (text.empty()) return;
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row < 0) return;
  context_.platform.kernel.SetCurrentDirectory(context_.ProgramDirectory);
  std::string command(1, '*');
  command += text;
  std::string rowText(1, '*');
  rowText += model::GetScriptLabel(text);
  Bind(row, command, rowText);
}

void CommandList::N3Click() { OpenEditor(""); }
void CommandList::N4Click() { OpenEditor(kMailPrefix); }
void CommandList::N5Click() { OpenEditor(kLinkPrefix); }

void CommandList::OpenEditor(std::string_view prefix) {
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row < 0 || !editor_) return;
  const platform::Rect bounds = controls_.List2.ItemRect(row);
  std::string text(prefix);
  // The row's command text, without the program that the row shows after it.
  text += model::WithoutProgramSuffix(controls_.List2.Item(row), ProgramOf(context_.table, row));
  editor_->SetText(text);
  // Typing replaces the row's text and keeps the prefix; the length asked for runs past the end.
  editor_->SetSelStart(static_cast<std::int32_t>(prefix.size()));
  editor_->SetSelLength(static_cast<std::int32_t>(text.size()));
  editor_->SetWidth(bounds.right - bounds.left);
  editor_->SetTop(bounds.top);
  editor_->SetVisible(true);
  editor_->SetFocus();
}

void CommandList::CloseEditor() {
  if (!editor_) return;
  editor_->SetText("");
  editor_->SetVisible(false);
}

void CommandList::EKP(char& key) {
  if (key == kEscape) {
    key = 0;
    CloseEditor();
  } else if (key == kEnter) {
    key = 0;
    const std::string text = editor_ ? editor_->Text() : std::string();
    // The row selected now: a gesture that fired meanwhile has moved the selection to its row.
    const std::int32_t row = controls_.List2.ItemIndex();
    if (!text.empty() && row >= 0) Bind(row, text, text);
    CloseEditor();
  }
}

void CommandList::List2MouseDown(toolkit::MouseButton, std::int32_t, std::int32_t) { CloseEditor(); }

void CommandList::List2MouseUp(toolkit::MouseButton button, std::int32_t, std::int32_t) {
  if (button != toolkit::MouseButton::Left) return;
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row < 0) return;
  if (row == controls_.List2.Tag()) {
    N3Click();
  } else {
    controls_.List2.SetTag(row);
  }
}

void CommandList::List2ContextPopup(std::optional<platform::Point> position, bool&) {
  CloseEditor();
  if (!position) return;
  const std::int32_t row = controls_.List2.ItemAtPos(*position, true);
  if (row >= 0) controls_.List2.SetItemIndex(row);
}

void CommandList::WMDropFiles(std::uintptr_t dropped, std::intptr_t) {
  platform::ShellServices& shell = context_.platform.shell;
  const platform::DropHandle drop = dropped;
  const bool oneFile = shell.DroppedFileCount(drop) == 1;
  // The whole path, whatever its length: a cut one would bind a file that is not there.
  const std::string path = oneFile ? shell.DroppedFile(drop, 0, shell.DroppedFileLength(drop, 0) + 1) : "";
  const std::int32_t row = oneFile ? controls_.List2.ItemAtPos(shell.DropPoint(drop), true) : -1;
  shell.FinishDrop(drop);
  if (row >= 0) Bind(row, path, path);
}

void CommandList::Bind(std::int32_t row, const std::string& command, const std::string& rowText) {
  if (row < 0 || row >= model::MaxGestures) return;
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  store.WriteString(model::MainSection, model::BindingKey(row), command);
  // A refused replace is raised here, before the row or the table changes.
  store.Close();
  controls_.List2.SetItem(row, rowText + model::ProgramSuffix(ProgramOf(context_.table, row)));
  context_.table.Rows[static_cast<std::size_t>(row)].Command = command;
}

void CommandList::ProgramItemClick() {
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row < 0) return;
  platform::WindowSystem& windows = context_.platform.windows;
  const std::optional<platform::Point> clicked = windows.PickPoint();
  if (!clicked) return;
  const std::optional<std::string> program = windows.ProgramAt(*clicked);
  if (!program || program->empty()) return;
  // The selection may have moved while the user pointed (a gesture fired meanwhile): the row
  // asked for is the one bound.
  BindProgram(row, *program);
}

void CommandList::AllProgramsItemClick() {
  const std::int32_t row = controls_.List2.ItemIndex();
  if (row >= 0) BindProgram(row, "");
}

void CommandList::BindProgram(std::int32_t row, const std::string& program) {
  if (row < 0 || row >= model::MaxGestures || row >= controls_.List2.Count()) return;
  model::GestureRow& gesture = context_.table.Rows[static_cast<std::size_t>(row)];
  const std::string rowText(model::WithoutProgramSuffix(controls_.List2.Item(row), gesture.Program));
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  // A row of every program keeps no key, as a row that never had a program.
  if (program.empty()) {
    store.DeleteKey(model::MainSection, model::ProgramKey(row));
  } else {
    store.WriteString(model::MainSection, model::ProgramKey(row), program);
  }
  // A refused replace is raised here, before the row or the table changes.
  store.Close();
  gesture.Program = program;
  controls_.List2.SetItem(row, rowText + model::ProgramSuffix(program));
}

}  // namespace ostrel::binding
