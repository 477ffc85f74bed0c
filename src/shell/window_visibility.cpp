#include "shell/window_visibility.h"

#include "platform/winapi_numbers.h"
#include "toolkit/application.h"

namespace ostrel::shell {

WindowVisibility::WindowVisibility(ProgramContext& context, VisibilityControls controls,
                                   WindowFade& fade)
    : context_(context), controls_(controls), fade_(fade) {}

void WindowVisibility::ShowMainWindow() {
  platform::WindowSystem& windows = context_.platform.windows;
  windows.ShowWindow(controls_.Form1.Handle(), winapi::SwShow);
  if (const toolkit::Application* application = controls_.Form1.GetApplication())
    windows.ShowWindow(application->Handle(), winapi::SwShow);
}

void WindowVisibility::HideMainWindow() {
  platform::WindowSystem& windows = context_.platform.windows;
  windows.ShowWindow(controls_.Form1.Handle(), winapi::SwHide);
  if (const toolkit::Application* application = controls_.Form1.GetApplication())
    windows.ShowWindow(application->Handle(), winapi::SwHide);
}

void WindowVisibility::WMTrayIcon(std::uintptr_t, std::intptr_t lParam) {
  platform::WindowSystem& windows = context_.platform.windows;
  if (lParam == static_cast<std::intptr_t>(winapi::WmLButtonDown)) {
    // Only the first press of a double-click finds the window hidden.
    if (!windows.IsWindowVisible(controls_.Form1.Handle())) Restore();
  } else if (lParam == static_cast<std::intptr_t>(winapi::WmRButtonUp) ||
             lParam == static_cast<std::intptr_t>(winapi::WmContextMenu)) {
    // On the release, as the system's own tray menus open: a menu opened on the press is still
    // inside that click and does not close on a click elsewhere or Esc. In front first, so that
    // the menu closes when the user clicks elsewhere.
    windows.SetForegroundWindow(controls_.Form1.Handle());
    const platform::Point cursor = context_.platform.cursor.GetCursorPos();
    controls_.PM.Popup(cursor.x, cursor.y);
  }
}

void WindowVisibility::Restore1Click() { Restore(); }

void WindowVisibility::Restore() {
  // Transparent before it shows: a window hidden at full alpha would flash before its fade.
  if (fade_.Fades()) fade_.MakeTransparent();
  ShowMainWindow();
  context_.platform.windows.SetForegroundWindow(controls_.Form1.Handle());
  if (fade_.Fades()) fade_.FadeIn();
}

void WindowVisibility::Button4Click() {
  if (fade_.Fades()) fade_.FadeOut();
  HideMainWindow();
}

void WindowVisibility::WMSysCommand(std::uintptr_t wParam, std::intptr_t) {
  if ((wParam & winapi::SysCommandMask) == winapi::ScMinimize) {
    controls_.Button4.Click();
    return;
  }
  controls_.Form1.Messages().RequestDefaultHandling();
}

void WindowVisibility::SecondStart() {
  platform::WindowSystem& windows = context_.platform.windows;
  if (windows.IsWindowVisible(controls_.Form1.Handle())) {
    windows.SetForegroundWindow(controls_.Form1.Handle());
  } else {
    Restore();
  }
}

void WindowVisibility::FormActivate() {
  context_.flags.ActivatedOnce = true;
  HideMainWindow();
}

}  // namespace ostrel::shell
