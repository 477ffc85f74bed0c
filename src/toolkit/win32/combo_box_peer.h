#pragma once
// A combo box (COMBOBOX): with an edit field (CBS_DROPDOWN) or pick-only (CBS_DROPDOWNLIST). Items
// and texts are 8-bit user data (ANSI messages); the field holds only what the system code page
// can (user_data_field.h). A pick from the list is reported as UserPicked, typing in the field as
// UserTextChanged with the box's selection, and when the list closes, what the box then shows as
// UserListClosed: the box can move its selection without a pick (the pointer passing over the
// rows of the open list), so the toolkit's selection is read back from it after every
// notification that may have moved it. The field is a window of its own inside the combo box; it
// is subclassed too, so that the form's key preview sees what is typed there.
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
  void ApplyMaxLength();
  // The items from `first` to the end, in one pass with the drawing off.
  void AddItems(std::int32_t first);
  void ApplySelection();
  // The edit field shows the toolkit's text (changing the items or the selection natively may
  // have emptied it).
  void ApplyText();
  std::int32_t NativeSelection() const;
  // The field's text changed (typed, pasted, set by another program): report it with the box's
  // selection, or refuse a text outside the code page.
  void ReportEdit();
  // The list closed: once the box has sent every notification of it (their order differs between
  // systems, and a pick's CBN_SELCHANGE may come last), the toolkit takes what the box shows.
  void ReportListClosedLater();
  void ReportListClosed();

  ComboBox& comboBox_;
  HWND field_ = nullptr;
  bool listClosedPending_ = false;
};

}  // namespace ostrel::toolkit::win32
