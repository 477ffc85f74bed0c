#pragma once
// The end of the program. Every close request (the tray menu's Exit, the window's close command)
// runs FormCloseQuery, which removes the hooks, saves the language and the scale, removes the tray
// icon and ends the process at once, from inside whatever loop runs. The end of the logon saves
// when the system asks and ends only when the session really ends, since another program may
// still cancel it.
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
  // The system asks whether the logon may end: yes, with the language and the scale saved. A
  // refused write says nothing here, where a box would hold the session; the file keeps its bytes.
  void FormQueryEndSession();
  // ending: the hooks and the icon go and the process ends (ExitProcess(0)). Not ending (another
  // program cancelled the logoff): the program goes on as it was.
  void FormEndSession(bool ending);

 private:
  void SaveLanguageAndScale();
  // The hooks go and the loops are told to stop.
  void StopTheTrigger();
  // The icon goes and the process ends.
  [[noreturn]] void EndTheProcess();

  ProgramContext& context_;
  ExitControls controls_;
  TrayIcon& tray_;
};

}  // namespace ostrel::shell
