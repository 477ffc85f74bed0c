#pragma once
// A spin edit: an edit field (which carries the control's ID) with an up-down control beside it
// (msctls_updown32, no ID of its own). A click on an arrow and an Up or Down key in the field are
// reported as one step each; the toolkit works out the new value and sends it back as the text,
// so the up-down never changes the text itself. The keys are the field's own, not the up-down's:
// an up-down that handles them steps again when its key timer finds the pointer over an arrow.
#include "toolkit/spin_edit.h"
#include "toolkit/win32/edit_peer.h"

namespace ostrel::toolkit::win32 {

class SpinEditPeer final : public EditPeer {
 public:
  SpinEditPeer(SpinEdit& spinEdit, HINSTANCE instance);

 private:
  void ApplyProperty(Property property, std::int32_t index) override;
  void PlaceWindows() override;
  std::optional<LRESULT> OnNotify(HWND source, NMHDR& header) override;
  std::optional<LRESULT> OnMessage(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) override;
  void ReportDecimalSeparator();
  void ApplyLimits();
  SpinEdit& spinEdit_;
  HWND upDown_ = nullptr;
  int upDownWidth_ = 16;
};

}  // namespace ostrel::toolkit::win32
