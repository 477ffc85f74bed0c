#include "toolkit/win32/edit_peer.h"

#include "toolkit/win32/user_data_field.h"

namespace ostrel::toolkit::win32 {

EditPeer::EditPeer(Edit& edit, HINSTANCE instance) : ControlWindow(edit, instance), edit_(edit) {
  Create(L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE, L"");
  ApplyingScope applying(*this);
  ApplyText();
  ApplySelection();
  ApplyMaxLength();
}

void EditPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Text) ApplyText();
  if (property == Property::Selection) ApplySelection();
  if (property == Property::MaxLength) ApplyMaxLength();
}

void EditPeer::ApplyMaxLength() {
  if (Window()) SendMessageW(Window(), EM_LIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0);
}

void EditPeer::ApplyText() {
  if (Window()) SetWindowTextA(Window(), edit_.Text().c_str());
}

void EditPeer::ApplySelection() {
  const std::int32_t start = edit_.SelStart();
  SendMessageW(Window(), EM_SETSEL, static_cast<WPARAM>(start),
               static_cast<LPARAM>(start + edit_.SelLength()));
}

void EditPeer::ReportSelection() {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  edit_.UserSelectionChanged(static_cast<std::int32_t>(start),
                             static_cast<std::int32_t>(end - start));
}

std::optional<LRESULT> EditPeer::OnCommand(HWND source, WORD code) {
  if (source != Window() || code != EN_CHANGE) return std::nullopt;
  const std::optional<std::string> text = UserDataFieldText(Window());
  if (!text) {
    ApplyingScope applying(*this);
    RestoreUserDataField(Window(), edit_.Text());
    return 0;
  }
  edit_.UserTextChanged(*text);
  if (Window()) ReportSelection();
  return 0;
}

std::optional<LRESULT> EditPeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (window == Window() && (message == WM_KEYUP || message == WM_LBUTTONUP)) {
    // The caret moved or a selection was made: the native field handles it first.
    auto handled = ControlWindow::OnMessage(window, message, wParam, lParam);
    const LRESULT result = handled ? *handled : CallNative(window, message, wParam, lParam);
    if (Window()) ReportSelection();
    return result;
  }
  return ControlWindow::OnMessage(window, message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
