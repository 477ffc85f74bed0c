#pragma once
// A list box (LISTBOX, LBS_NOTIFY, rows of the list's item height, no integral height). Its rows
// are 8-bit user data, put in with the ANSI messages. A click or a key that moves the selection is
// reported as UserSelected, a double-click as UserDoubleClicked; the scroll position is reported
// whenever it may have moved, so that the toolkit's ItemAtPos and ItemRect, which it computes from
// the item height and the top row, match the rows on the screen.
#include "toolkit/list_box.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class ListBoxPeer final : public ControlWindow {
 public:
  ListBoxPeer(ListBox& listBox, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;
  void AfterNativeMouse() override { ReportTopIndex(); }

  void InsertRow(std::int32_t index);
  void ReplaceRow(std::int32_t index);
  void FillRows();
  void ApplySelection();
  void ReportTopIndex();
  ListBox& listBox_;
};

}  // namespace ostrel::toolkit::win32
