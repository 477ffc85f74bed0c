#pragma once
// Runs the command of a fired gesture: a script command (first character "*") goes whole to the
// script interpreter, any other command to the shell, which opens it by the system's associations.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "toolkit/form.h"

namespace ostrel::recognition {

class CommandLauncher {
 public:
  // mainWindow owns the error box. languageIndex (0 English, 1 Russian) is read at every launch,
  // and savedForeground is the program's one remembered foreground window. pump runs the pending
  // window messages (the toolkit's ProcessMessages).
  CommandLauncher(const platform::Platform& platform, toolkit::Form& mainWindow,
                  const std::int32_t& languageIndex, platform::WindowHandle& savedForeground,
                  std::function<void()> pump);

  // A script command: the foreground shuffle, a pump, ParseScript with the whole command, the
  // error box of the current language when it fails, a pump. Any other command: ShellExecuteA
  // with no owner and no verb, started in the command's own folder. A shell launch that fails is
  // not reported.
  void LaunchCommand(const std::string& command);

 private:
  void RunScript(const std::string& command);
  void OpenWithShell(const std::string& command);

  platform::Platform platform_;
  toolkit::Form& mainWindow_;
  const std::int32_t& languageIndex_;
  platform::WindowHandle& savedForeground_;
  std::function<void()> pump_;
};

}  // namespace ostrel::recognition
