#include "toolkit/win32/check_box_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& checkBox, HINSTANCE instance)
    : ControlWindow(checkBox, instance), checkBox_(checkBox) {
  Create(L"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0, Utf8ToWide(checkBox_.Caption()));
  ApplyingScope applying(*this);
  ApplyChecked();
}

void CheckBoxPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Caption)
    SetWindowTextW(Window(), Utf8ToWide(checkBox_.Caption()).c_str());
  if (property == Property::Checked) ApplyChecked();
}

void CheckBoxPeer::ApplyChecked() {
  SendMessageW(Window(), BM_SETCHECK, checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::optional<LRESULT> CheckBoxPeer::OnCommand(HWND, WORD code) {
  if (code != BN_CLICKED) return std::nullopt;
  checkBox_.UserClicked();
  return 0;
}

}  // namespace ostrel::toolkit::win32
