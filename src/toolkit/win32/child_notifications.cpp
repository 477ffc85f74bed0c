#include "toolkit/win32/child_notifications.h"

namespace ostrel::toolkit::win32 {

namespace {

constexpr wchar_t kTargetProperty[] = L"Ostrel.NotificationTarget";

// The child window a notification message came from, or null when the message is none.
HWND SourceOf(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Menus and accelerators send WM_COMMAND without a window.
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM:
      // wParam 0 is a menu item.
      return wParam && lParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
    case WM_VSCROLL:
    case WM_HSCROLL:
      return reinterpret_cast<HWND>(lParam);
    default:
      return nullptr;
  }
}

}  // namespace

void AttachNotificationTarget(HWND window, ChildNotificationTarget& target) {
  SetPropW(window, kTargetProperty, &target);
}

void DetachNotificationTarget(HWND window) { RemovePropW(window, kTargetProperty); }

ChildNotificationTarget* NotificationTargetOf(HWND window) {
  return static_cast<ChildNotificationTarget*>(GetPropW(window, kTargetProperty));
}

std::optional<LRESULT> RouteToChild(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND source = SourceOf(message, wParam, lParam);
  if (!source) return std::nullopt;
  ChildNotificationTarget* target = NotificationTargetOf(source);
  if (!target) return std::nullopt;
  return target->ChildNotification(source, message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
