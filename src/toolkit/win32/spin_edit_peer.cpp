#include "toolkit/win32/spin_edit_peer.h"

#include <algorithm>
#include <limits>

namespace ostrel::toolkit::win32 {

namespace {

// How far the up-down covers the field's sunken border.
constexpr int kBorderOverlap = 2;

}  // namespace

SpinEditPeer::SpinEditPeer(SpinEdit& spinEdit, HINSTANCE instance)
    : EditPeer(spinEdit, instance), spinEdit_(spinEdit) {
  if (!Window()) return;
  ReportDecimalSeparator();
  DWORD style = WS_CHILD | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS;
  if (spinEdit_.Visible()) style |= WS_VISIBLE;
  if (!spinEdit_.Enabled()) style |= WS_DISABLED;
  upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr, style, 0, 0, GetSystemMetrics(SM_CXVSCROLL),
                            spinEdit_.Height(), GetParent(Window()), nullptr, instance, nullptr);
  ApplyingScope applying(*this);
  AdoptWindow(upDown_, Extra::Companion);
  ApplyLimits();
  SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Window()), 0);
  // The width the up-down chose for itself when it took the field as its buddy.
  RECT upDownRect{};
  GetWindowRect(upDown_, &upDownRect);
  if (upDownRect.right > upDownRect.left) upDownWidth_ = upDownRect.right - upDownRect.left;
  PlaceWindows();
  // Attaching the buddy may have written the up-down's own position into the field.
  ApplyText();
}

void SpinEditPeer::ApplyProperty(Property property, std::int32_t index) {
  EditPeer::ApplyProperty(property, index);
  if (property == Property::Limits) ApplyLimits();
}

void SpinEditPeer::ApplyLimits() {
  if (!upDown_) return;
  // Without limits (both equal) the arrows still step; the toolkit clamps in any case.
  std::int32_t low = std::min(spinEdit_.MinValue(), spinEdit_.MaxValue());
  std::int32_t high = std::max(spinEdit_.MinValue(), spinEdit_.MaxValue());
  if (low == high) {
    low = std::numeric_limits<std::int32_t>::min();
    high = std::numeric_limits<std::int32_t>::max();
  }
  SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

void SpinEditPeer::PlaceWindows() {
  // The pair spans the control's bounds: the up-down at the right-hand end, over the field's
  // right border so that the two look like one control.
  const Rect bounds = Subject().BoundsRect();
  if (!upDown_) {
    EditPeer::PlaceWindows();
    return;
  }
  const int upDownWidth = std::min(upDownWidth_, std::max(bounds.Width(), 0));
  const int fieldWidth = std::max(bounds.Width() - upDownWidth + kBorderOverlap, 0);
  constexpr UINT kPlaceOnly = SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(Window(), nullptr, bounds.left, bounds.top, fieldWidth, bounds.Height(), kPlaceOnly);
  SetWindowPos(upDown_, nullptr, bounds.right - upDownWidth, bounds.top, upDownWidth,
               bounds.Height(), kPlaceOnly);
}

void SpinEditPeer::ReportDecimalSeparator() {
  char separator[4] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) == 2)
    spinEdit_.UserDecimalSeparator(separator[0]);
}

std::optional<LRESULT> SpinEditPeer::OnMessage(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (window == Window() && message == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN)) {
    spinEdit_.UserStepped(wParam == VK_UP ? 1 : -1);
    return 0;
  }
  return EditPeer::OnMessage(window, message, wParam, lParam);
}

std::optional<LRESULT> SpinEditPeer::OnNotify(HWND source, NMHDR& header) {
  if (source != upDown_ || header.code != UDN_DELTAPOS) return std::nullopt;
  const int delta = reinterpret_cast<NMUPDOWN&>(header).iDelta;
  if (delta != 0) spinEdit_.UserStepped(delta > 0 ? 1 : -1);
  return TRUE;  // the up-down leaves its position and the text alone
}

}  // namespace ostrel::toolkit::win32
