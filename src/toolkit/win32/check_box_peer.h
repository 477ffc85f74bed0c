#pragma once
// A check box (BUTTON, BS_CHECKBOX) or a radio button (BS_RADIOBUTTON). The native button does
// not tick itself: a click is reported and the toolkit decides the new state (and, for a radio
// button, its group's), which comes back as a Checked change.
#include "toolkit/check_box.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class CheckBoxPeer final : public ControlWindow {
 public:
  CheckBoxPeer(CheckBox& checkBox, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  void ApplyChecked();
  CheckBox& checkBox_;
};

}  // namespace ostrel::toolkit::win32
