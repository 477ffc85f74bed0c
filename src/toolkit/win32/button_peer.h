#pragma once
// A push button (BUTTON, BS_PUSHBUTTON): its caption, and a press reported as a click.
#include "toolkit/button.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class ButtonPeer final : public ControlWindow {
 public:
  ButtonPeer(Button& button, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnCommand(HWND source, WORD code) override;
  Button& button_;
};

}  // namespace ostrel::toolkit::win32
