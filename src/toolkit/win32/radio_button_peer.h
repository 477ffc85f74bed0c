#pragma once
// A radio button (BUTTON, BS_RADIOBUTTON). As with the check box, the toolkit keeps the state and
// the group (the buttons of one container): a click is reported, the ticks come back as changes.
#include "toolkit/radio_button.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class RadioButtonPeer final : public ControlWindow {
 public:
  RadioButtonPeer(RadioButton& radioButton, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  void ApplyChecked();
  RadioButton& radioButton_;
};

}  // namespace ostrel::toolkit::win32
