#pragma once
// The end of the program. Every close request (the tray menu's Exit, the window's close command,
// the end of the logon) runs FormCloseQuery, which removes the hooks, saves the language and the
// scale, removes the tray icon and ends the process at once, from inside whatever loop runs.
#include "context/program_context.h"
#include "shell/tray_icon.h"
#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/spin_edit.h"

namespace ostrel::shell {

struct ExitControls {
  toolkit::Form& Form1;
  toolkit::ComboBox& Lang;
  toolkit::SpinEdit& SE;
};

class ProgramExit {
 public:
  ProgramExit(ProgramContext& context, ExitControls controls, TrayIcon& tray)
      : context_(context), controls_(controls), tray_(tray) {}

  // Never returns: ExitProcess(0). A Scale text that is no whole number is not written, so the
  // stored scale stays; a refused store write is shown in the error box and the process ends.
  void FormCloseQuery(bool& canClose);
  // The tray menu's Exit: the loops are told to stop, then the window is asked to close.
  void Exit1Click();

 private:
  void SaveLanguageAndScale();

  ProgramContext& context_;
  ExitControls controls_;
  TrayIcon& tray_;
};

}  // namespace ostrel::shell
