#include "shell/settings_dialog.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "model/excluded_programs.h"
#include "model/program_name.h"
#include "model/store_keys.h"

namespace ostrel::shell {
namespace {

// Sets a flag for the length of a scope, also when the scope ends by an exception.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

SettingsDialog::SettingsDialog(ProgramContext& context, SettingsControls controls,
                               trigger::HookBridge& trigger)
    : context_(context), controls_(controls), trigger_(trigger) {}

void SettingsDialog::LoadExcludedPrograms(std::vector<std::string> programs) {
  programs_ = std::move(programs);
  trigger_.PublishExcludedPrograms(programs_);
}

void SettingsDialog::Settings1Click() {
  {
    FlagScope showing(showing_);
    controls_.ExcludedList.Clear();
    for (const std::string& program : programs_) controls_.ExcludedList.Add(program);
    if (!programs_.empty()) controls_.ExcludedList.SetItemIndex(0);
    ShowHold();
  }
  controls_.Settings.Show();
  context_.platform.windows.SetForegroundWindow(controls_.Settings.Handle());
}

void SettingsDialog::ShowHold() {
  const bool on = context_.HoldMilliseconds > 0;
  controls_.HoldCheck.SetChecked(on);
  controls_.HoldEdit.SetValue(on ? context_.HoldMilliseconds : OfferedHold);
  controls_.HoldEdit.SetEnabled(on);
}

void SettingsDialog::AddButtonClick() {
  platform::WindowSystem& windows = context_.platform.windows;
  const std::optional<platform::Point> clicked = windows.PickPoint();
  if (!clicked) return;
  const std::optional<std::string> program = windows.ProgramAt(*clicked);
  if (!program || program->empty()) return;
  const auto listed = std::find_if(programs_.begin(), programs_.end(), [&](const std::string& name) {
    return model::SameProgram(name, *program);
  });
  if (listed != programs_.end()) {
    // Listed already: the dialog points at it instead of listing it twice.
    controls_.ExcludedList.SetItemIndex(static_cast<std::int32_t>(listed - programs_.begin()));
    return;
  }
  std::vector<std::string> programs = programs_;
  programs.push_back(*program);
  WriteExcluded(std::move(programs));
  controls_.ExcludedList.Add(*program);
  controls_.ExcludedList.SetItemIndex(controls_.ExcludedList.Count() - 1);
}

void SettingsDialog::RemoveButtonClick() {
  const std::int32_t row = controls_.ExcludedList.ItemIndex();
  if (row < 0 || row >= static_cast<std::int32_t>(programs_.size())) return;
  std::vector<std::string> programs = programs_;
  programs.erase(programs.begin() + row);
  WriteExcluded(std::move(programs));
  controls_.ExcludedList.Delete(row);
  // The next row, or the last one when the removed row was the last.
  controls_.ExcludedList.SetItemIndex(std::min(row, controls_.ExcludedList.Count() - 1));
}

void SettingsDialog::WriteExcluded(std::vector<std::string> programs) {
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  model::WriteExcludedPrograms(store, programs);
  // A refused replace is raised here, before anything changes.
  store.Close();
  programs_ = std::move(programs);
  trigger_.PublishExcludedPrograms(programs_);
}

void SettingsDialog::HoldCheckClick() {
  if (showing_) return;
  const bool on = controls_.HoldCheck.Checked();
  const std::int32_t wanted =
      on ? std::clamp(controls_.HoldEdit.Value(), model::MinHold, model::MaxHold) : 0;
  try {
    WriteHold(wanted);
  } catch (...) {
    // The box shows what the file holds again.
    FlagScope showing(showing_);
    ShowHold();
    throw;
  }
  // The milliseconds stay as they were typed while the hold is off, for the next time it is on.
  FlagScope showing(showing_);
  if (on) controls_.HoldEdit.SetValue(wanted);
  controls_.HoldEdit.SetEnabled(on);
}

void SettingsDialog::HoldEditChange() {
  if (showing_ || !controls_.HoldCheck.Checked()) return;
  const std::optional<std::int32_t> typed = toolkit::TryStrToInt(controls_.HoldEdit.Text());
  // A number on its way ("5" of "500") or out of range is not written; the file keeps the last.
  if (!typed || *typed < model::MinHold || *typed > model::MaxHold) return;
  if (*typed == context_.HoldMilliseconds) return;
  try {
    WriteHold(*typed);
  } catch (...) {
    FlagScope showing(showing_);
    ShowHold();
    throw;
  }
}

void SettingsDialog::WriteHold(std::int32_t milliseconds) {
  model::GestureStore store = context_.openStore(".\\Gesture.ini");
  // Off is written as 0 rather than by removing the key: a refused removal would go unreported
  // and leave the hold on in the file while the dialog showed it off.
  store.WriteInteger(model::MainSection, model::HoldKey, milliseconds);
  store.Close();
  context_.HoldMilliseconds = milliseconds;
}

void SettingsDialog::SettingsKeyPress(char& key) {
  if (key != 27) return;
  key = 0;
  controls_.Settings.Close();
}

}  // namespace ostrel::shell
