#include "toolkit/win32/navigation_keys.h"

#include "toolkit/win32/sibling_order.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::toolkit::win32 {

namespace {

bool IsPressed(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

bool ClassIs(HWND window, const wchar_t* name) {
  wchar_t found[32] = {};
  GetClassNameW(window, found, 32);
  return lstrcmpiW(found, name) == 0;
}

HWND FormOf(HWND window) {
  HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  return root && ClassIs(root, kFormClass) ? root : nullptr;
}

// The control the focused window stands for in the tab order: itself, or the control it is part
// of (a combo box's edit field, the inline editor in the command list).
HWND TabStopOf(HWND form, HWND focus) {
  HWND control = focus;
  while (control) {
    HWND parent = GetParent(control);
    if (!parent) return nullptr;
    if (parent == form || (GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) break;
    control = parent;
  }
  return control;
}

bool IsPushButton(HWND window) {
  if (!ClassIs(window, L"Button")) return false;
  const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool PressFocusedButton(HWND focus) {
  if (!focus || !IsPushButton(focus) || !IsWindowEnabled(focus)) return false;
  // Posted, as a click is: the button's handler may run one of the program's long loops.
  PostMessageW(focus, BM_CLICK, 0, 0);
  return true;
}

}  // namespace

bool HandleNavigationKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  if (message.wParam != VK_TAB && message.wParam != VK_RETURN) return false;
  if (IsPressed(VK_CONTROL) || IsPressed(VK_MENU)) return false;
  HWND form = FormOf(message.hwnd);
  if (!form) return false;
  // The key's window is the focused one for typed keys, and the one a tool posted the key to.
  HWND focus = message.hwnd;
  if (message.wParam == VK_RETURN) return PressFocusedButton(focus);
  HWND current = IsChild(form, focus) ? TabStopOf(form, focus) : nullptr;
  HWND next = NextTabStop(form, current, IsPressed(VK_SHIFT));
  if (next && next != current) {
    SetFocus(next);
    // As in a dialog, an edit field reached with Tab has its whole text selected.
    if (ClassIs(next, L"Edit")) SendMessageW(next, EM_SETSEL, 0, -1);
  }
  return true;
}

}  // namespace ostrel::toolkit::win32
