/*
 * Shows a toolkit radio button's caption and checked state in a native button and reports clicks
 * and double-clicks. A BS_RADIOBUTTON does not check itself, so the tick moves only when a Checked
 * change reaches ApplyChecked.
 */
#include "toolkit/win32/radio_button_peer.h"

#include "toolkit/win32/text_encoding.h"

namespace ostrel::toolkit::win32 {

RadioButtonPeer::RadioButtonPeer(RadioButton& radioButton, HINSTANCE instance)
    : ControlWindow(radioButton, instance), radioButton_(radioButton) {
  Create(L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0, Utf8ToWide(radioButton_.Caption()));
  ApplyingScope applying(*this);
  // The window starts out unchecked, so a button that is already checked in the toolkit needs its
  // tick sent here.
  ApplyChecked();
}

void RadioButtonPeer::ApplyProperty(Property property, std::int32_t) {
  if (property == Property::Caption)
    SetWindowTextW(Window(), Utf8ToWide(radioButton_.Caption()).c_str());
  if (property == Property::Checked) ApplyChecked();
}

void RadioButtonPeer::ApplyChecked() {
  SendMessageW(Window(), BM_SETCHECK, radioButton_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Answers 0 for the two codes it reports; an empty result marks any other code as not handled
// here.
std::optional<LRESULT> RadioButtonPeer::OnCommand(HWND, WORD code) {
  switch (code) {
    case BN_CLICKED:
      radioButton_.UserClicked();
      return 0;
    case BN_DOUBLECLICKED:
      // A radio button reports the second click of a double-click as this, not as a click.
      radioButton_.UserDoubleClicked();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace ostrel::toolkit::win32
