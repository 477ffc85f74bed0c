#pragma once
// A group box (BUTTON, BS_GROUPBOX) that is the real parent of its controls. The native group box
// would swallow their notifications; the subclass procedure of every control peer hands them on
// to the child's peer. The native group box draws only its frame and title and leaves its inside
// to its parent, which clips it away: the peer fills it with the form's face.
#include "toolkit/group_box.h"
#include "toolkit/win32/control_window.h"

namespace ostrel::toolkit::win32 {

class GroupBoxPeer final : public ControlWindow {
 public:
  GroupBoxPeer(GroupBox& groupBox, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;
  GroupBox& groupBox_;
};

}  // namespace ostrel::toolkit::win32
