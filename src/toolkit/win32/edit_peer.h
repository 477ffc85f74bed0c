#pragma once
// A single-line edit field (EDIT, ES_AUTOHSCROLL) with 8-bit text (ANSI messages), holding only
// what the system code page can (user_data_field.h). Typing is reported as UserTextChanged
// (EN_CHANGE) and the caret and selection as UserSelectionChanged;
// characters reach the control's key-press handler before the field (the inline editor's Enter
// and Esc). Its parent window may be another control's (the command list).
#include "toolkit/edit.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class EditPeer : public ControlWindow {
 public:
  EditPeer(Edit& edit, HINSTANCE instance);

 protected:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;
  void ApplyText();

 private:
  void ApplySelection();
  void ApplyMaxLength();
  void ReportSelection();
  Edit& edit_;
};

}  // namespace ostrel::toolkit::win32
