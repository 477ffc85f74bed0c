#pragma once
// A combo box (COMBOBOX): with an edit field (CBS_DROPDOWN) or pick-only (CBS_DROPDOWNLIST). Items
// and texts are 8-bit user data (ANSI messages). A pick from the list is reported as UserPicked,
// typing in the field as UserTextChanged. The field is a window of its own inside the combo box;
// it is subclassed too, so that the form's key preview sees what is typed there.
#include "toolkit/combo_box.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class ComboBoxPeer final : public ControlWindow {
 public:
  ComboBoxPeer(ComboBox& comboBox, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  void PlaceWindows() override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;

  void FillItems();
  void ApplySelection();
  // The edit field shows the toolkit's text (changing the items or the selection natively may
  // have emptied it).
  void ApplyText();
  ComboBox& comboBox_;
};

}  // namespace ostrel::toolkit::win32
