#pragma once
// Runs the command of a fired gesture: a script command (first character "*") goes whole to the
// script interpreter, any other command to the shell, which opens it by the system's associations.
#include <cstdint>
#include <functional>
#include <string>

#include "context/program_context.h"
#include "toolkit/form.h"

namespace ostrel::recognition {

class CommandLauncher {
 public:
  // form1, the main window, owns the error box. The language is read at every launch.
  // scriptRunningChanged is called each time the flag ScriptRunning changes, which is set while
  // the parser runs a script (the trigger stays passive meanwhile).
  CommandLauncher(ProgramContext& context, toolkit::Form& form1, std::function<void()> scriptRunningChanged = {});

  // A script command: the foreground shuffle, a pump, ParseScript with the whole command, the
  // error box of the current language when it fails, a pump. Any other command: ShellExecuteA
  // with no owner and no verb, started in the command's own folder. A shell launch that fails is
  // not reported.
  void LaunchCommand(const std::string& command);

 private:
  void RunScript(const std::string& command);
  void OpenWithShell(const std::string& command);
  void SetScriptRunning(bool running);

  ProgramContext& context_;
  toolkit::Form& form1_;
  std::function<void()> scriptRunningChanged_;
};

}  // namespace ostrel::recognition
