#pragma once
// The window classes the peers register. Tools outside the program look for the form class (the
// end-to-end probe finds the main window by it) through this header.
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

inline constexpr wchar_t kApplicationClass[] = L"OstrelApplication";
inline constexpr wchar_t kFormClass[] = L"OstrelForm";
// The preview image: a plain window that the image peer paints.
inline constexpr wchar_t kImageClass[] = L"OstrelImage";
// Hidden message-only windows that receive the timers' WM_TIMER.
inline constexpr wchar_t kTimerClass[] = L"OstrelTimer";

// Registers the four classes in the module (a class that exists already is kept).
void RegisterWindowClasses(HINSTANCE instance, WNDPROC applicationProcedure, WNDPROC formProcedure,
                           WNDPROC timerProcedure);

// The object a window was created for: CreateWindowExW's last argument, kept at WM_NCCREATE.
// For the procedures of our own classes.
template <typename Owner>
Owner* WindowOwner(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return owner;
  }
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The procedure of our own classes: a window belongs to the object it was created for, which
// learns its window at WM_NCCREATE, forgets it at WM_NCDESTROY and answers every message between
// through its HandleMessage.
template <typename Owner>
LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Owner* owner = WindowOwner<Owner>(window, message, lParam);
  if (!owner) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCCREATE) owner->window_ = window;
  if (message == WM_NCDESTROY) {
    owner->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return owner->HandleMessage(message, wParam, lParam);
}

}  // namespace ostrel::toolkit::win32
