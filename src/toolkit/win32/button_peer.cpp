#include "toolkit/win32/button_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

ButtonPeer::ButtonPeer(Button& button, HINSTANCE instance)
    : ControlWindow(button, instance), button_(button) {
  Create(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, Utf8ToWide(button_.Caption()));
}

void ButtonPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Caption)
    SetWindowTextW(Window(), Utf8ToWide(button_.Caption()).c_str());
}

std::optional<LRESULT> ButtonPeer::OnCommand(HWND, WORD code) {
  if (code != BN_CLICKED) return std::nullopt;
  button_.UserClicked();
  return 0;
}

}  // namespace ostrel::toolkit::win32
