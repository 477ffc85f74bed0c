#pragma once
// Showing and hiding the main window: from the notification-area icon and its menu, by the
// never-visible Button4 (which a minimise runs instead of minimising), and at the first
// activation, which hides the window that the message loop has just shown. The main window and
// the application window (the program's taskbar button) are shown and hidden together.
#include <cstdint>

#include "context/program_context.h"
#include "shell/window_fade.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/popup_menu.h"

namespace ostrel::shell {

struct VisibilityControls {
  toolkit::Form& Form1;
  toolkit::PopupMenu& PM;     // the tray menu
  toolkit::Button& Button4;  // the hide operation
};

class WindowVisibility {
 public:
  WindowVisibility(ProgramContext& context, VisibilityControls controls, WindowFade& fade);

  // SW_SHOW, then SW_HIDE, on the main window and then on the application window; the toolkit's
  // own visible flag of the form stays as it is.
  void ShowMainWindow();
  void HideMainWindow();

  // WM_TRAYICON: lParam is the mouse message over the icon; the icon's id in wParam is not read.
  void WMTrayIcon(std::uintptr_t wParam, std::intptr_t lParam);
  void Restore1Click();
  void Button4Click();
  // WM_SYSCOMMAND: a minimise hides instead; every other command gets the default handling.
  void WMSysCommand(std::uintptr_t wParam, std::intptr_t lParam);
  // The first activation: the window hides itself.
  void FormActivate();
  // A later start of the program asked for the window: shown as a click on the icon shows it,
  // or brought to the front when it is shown already.
  void SecondStart();

 private:
  // Shows the window in front, fading it in from full transparency where windows fade.
  void Restore();

  ProgramContext& context_;
  VisibilityControls controls_;
  WindowFade& fade_;
};

}  // namespace ostrel::shell
