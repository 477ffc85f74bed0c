#include "toolkit/win32/check_box_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& checkBox, HINSTANCE instance)
    : ControlWindow(checkBox, instance), checkBox_(checkBox) {
  Create(L"BUTTON", (checkBox_.Radio() ? BS_RADIOBUTTON : BS_CHECKBOX) | WS_TABSTOP, 0,
         Utf8ToWide(checkBox_.Caption()));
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
  switch (code) {
    case BN_CLICKED:
      checkBox_.UserClicked();
      return 0;
    case BN_DOUBLECLICKED:
      // A radio button reports the second click of a double-click as this, not as a click.
      if (!checkBox_.Radio()) return std::nullopt;
      checkBox_.UserDoubleClicked();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace ostrel::toolkit::win32
