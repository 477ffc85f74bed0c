#pragma once
// The settings dialog: the programs the trigger leaves alone and the hold. Opened from the tray
// menu's Settings...; Add takes the program of the window the user clicks next (Esc cancels),
// Remove drops the selected one, the check box and the milliseconds set the hold. Every change is
// one write of Gesture.ini; a refused write is raised before the list, the hold, the hook
// library's copy or the controls change, so all of them stay as the file is.
#include <cstdint>
#include <string>
#include <vector>

#include "context/program_context.h"
#include "toolkit/toolkit.h"
#include "trigger/hook_bridge.h"

namespace ostrel::shell {

struct SettingsControls {
  toolkit::Form& Form1;         // the owner
  toolkit::Form& Settings;      // the dialog's window
  toolkit::ListBox& ExcludedList;
  toolkit::Button& AddButton;
  toolkit::Button& RemoveButton;
  toolkit::CheckBox& HoldCheck;
  toolkit::SpinEdit& HoldEdit;
};

class SettingsDialog {
 public:
  SettingsDialog(ProgramContext& context, SettingsControls controls, trigger::HookBridge& trigger);

  // Start-up: the stored list, handed to the hook library.
  void LoadExcludedPrograms(std::vector<std::string> programs);
  const std::vector<std::string>& ExcludedPrograms() const { return programs_; }

  // The tray menu's Settings...: the dialog shows what is stored, in front.
  void Settings1Click();
  void AddButtonClick();
  void RemoveButtonClick();
  void HoldCheckClick();
  void HoldEditChange();
  // Esc closes the dialog.
  void SettingsKeyPress(char& key);

  // The milliseconds the edit offers while the hold is off.
  static constexpr std::int32_t OfferedHold = 500;

 private:
  void WriteExcluded(std::vector<std::string> programs);
  // Writes Hold (0: off); then the hold is in effect.
  void WriteHold(std::int32_t milliseconds);
  void ShowHold();

  ProgramContext& context_;
  SettingsControls controls_;
  trigger::HookBridge& trigger_;
  std::vector<std::string> programs_;
  // Set while the dialog sets its own controls, whose handlers then do nothing.
  bool showing_ = false;
};

}  // namespace ostrel::shell
