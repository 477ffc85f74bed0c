#include "shell/window_visibility.h"

#include "toolkit/application.h"

namespace ostrel::shell {
namespace {

constexpr int kShow = 5;  // SW_SHOW
constexpr int kHide = 0;  // SW_HIDE
constexpr std::intptr_t kLeftButtonDown = 0x0201;
constexpr std::intptr_t kRightButtonUp = 0x0205;
// What an icon of the newer notification version sends for its menu (keyboard or mouse).
constexpr std::intptr_t kContextMenu = 0x007B;
constexpr std::uintptr_t kMinimise = 0xF020;  // SC_MINIMIZE
// The system keeps the low four bits of a system command for itself.
constexpr std::uintptr_t kCommandMask = 0xFFF0;

}  // namespace

WindowVisibility::WindowVisibility(ProgramContext& context, VisibilityControls controls,
                                   WindowFade& fade)
    : context_(context), controls_(controls), fade_(fade) {}

void WindowVisibility::ShowMainWindow() {
  platform::WindowSystem& windows = context_.platform.windows;
  windows.ShowWindow(controls_.Form1.Handle(), kShow);
  if (const toolkit::Application* application = controls_.Form1.GetApplication())
    windows.ShowWindow(application->Handle(), kShow);
}

void WindowVisibility::HideMainWindow() {
  platform::WindowSystem& windows = context_.platform.windows;
  windows.ShowWindow(controls_.Form1.Handle(), kHide);
  if (const toolkit::Application* application = controls_.Form1.GetApplication())
    windows.ShowWindow(application->Handle(), kHide);
}

void WindowVisibility::WMTrayIcon(std::uintptr_t, std::intptr_t lParam) {
  platform::WindowSystem& windows = context_.platform.windows;
  if (lParam == kLeftButtonDown) {
    // Only the first press of a double-click finds the window hidden.
    if (!windows.IsWindowVisible(controls_.Form1.Handle())) Restore();
  } else if (lParam == kRightButtonUp || lParam == kContextMenu) {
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
  if ((wParam & kCommandMask) == kMinimise) {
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
