#pragma once
// The settings dialog's window, owned by the main window: the programs the gestures leave alone
// with Add and Remove, and the hold that turns a still press into an ordinary one. Its texts come
// with the main window's (language_texts.cpp); its behaviour is SettingsDialog's.
#include <cstdint>

#include "model/excluded_programs.h"
#include "toolkit/toolkit.h"

namespace ostrel::shell {

// The dialog's controls carry IDs of their own, apart from the main window's.
inline constexpr std::uint16_t kFirstSettingsControlId = 201;

class SettingsForm : public toolkit::Form {
 public:
  explicit SettingsForm(toolkit::Form& owner) {
    SetOwnerForm(&owner);
    SetBorderStyle(toolkit::BorderStyle::Dialog);
    SetBounds(0, 0, 284, 236);
    SetCenteredOnScreen(true);
    // Esc closes the dialog from any of its controls.
    SetKeyPreview(true);
    std::uint16_t id = kFirstSettingsControlId;
    const auto place = [&id](toolkit::Control& control, const char* name, std::int32_t left,
                             std::int32_t top, std::int32_t width, std::int32_t height,
                             std::int32_t tabOrder) {
      control.SetName(name);
      control.SetControlId(id++);
      control.SetBounds(left, top, width, height);
      if (tabOrder >= 0) control.SetTabOrder(tabOrder);
    };
    place(ExcludedLabel, "ExcludedLabel", 8, 8, 260, 13, -1);
    place(ExcludedList, "ExcludedList", 8, 24, 176, 134, 0);
    place(AddButton, "AddButton", 192, 24, 75, 25, 1);
    place(RemoveButton, "RemoveButton", 192, 56, 75, 25, 2);
    place(HoldCheck, "HoldCheck", 8, 170, 182, 17, 3);
    place(HoldEdit, "HoldEdit", 192, 168, 75, 22, 4);
    ExcludedList.SetItemHeight(13);
    HoldEdit.SetMinValue(model::MinHold);
    HoldEdit.SetMaxValue(model::MaxHold);
  }

  toolkit::Label ExcludedLabel{*this};
  toolkit::ListBox ExcludedList{*this};
  toolkit::Button AddButton{*this};
  toolkit::Button RemoveButton{*this};
  toolkit::CheckBox HoldCheck{*this};
  toolkit::SpinEdit HoldEdit{*this};
};

}  // namespace ostrel::shell
