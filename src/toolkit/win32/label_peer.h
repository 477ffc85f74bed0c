#pragma once
// A static text (STATIC) on one line: a text too long for the label is cut at its right edge,
// not wrapped onto a line that the label has no room for.
#include "toolkit/label.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class LabelPeer final : public ControlWindow {
 public:
  LabelPeer(Label& label, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  Label& label_;
};

}  // namespace ostrel::toolkit::win32
