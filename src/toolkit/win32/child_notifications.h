#pragma once
// Native controls tell their parent window what happened to them (WM_COMMAND, WM_NOTIFY,
// WM_DRAWITEM, WM_CTLCOLOR..., WM_VSCROLL). Every window that can be a parent here — a form, a
// group box, the command list that holds the inline editor — hands such a message to the peer of
// the child it came from, so no parent keeps a switch over its controls.
#include <optional>

#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

class ChildNotificationTarget {
 public:
  virtual ~ChildNotificationTarget() = default;
  // A notification the parent received from child (one of this peer's windows). No value: the
  // parent's own handling runs.
  virtual std::optional<LRESULT> ChildNotification(HWND child, UINT message, WPARAM wParam,
                                                   LPARAM lParam) = 0;
};

// Marks window as belonging to target, so notifications from it reach target.
void AttachNotificationTarget(HWND window, ChildNotificationTarget& target);
void DetachNotificationTarget(HWND window);
ChildNotificationTarget* NotificationTargetOf(HWND window);

// For a parent's window procedure: when the message is a notification from a child with a
// target, the target's answer; otherwise no value.
std::optional<LRESULT> RouteToChild(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace ostrel::toolkit::win32
