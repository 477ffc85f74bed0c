#include "recognition/command_launcher.h"

#include <optional>

#include "recognition/foreground_refresh.h"
#include "recognition/launch_directory.h"
#include "platform/winapi_numbers.h"
#include "texts/program_texts.h"
#include "toolkit/application.h"

namespace ostrel::recognition {
namespace {

// Under Wine a switch of the foreground window is complete only once the X server's focus events
// have come back, a few milliseconds later, and a second switch begun before that can leave the
// desktop in front. A script runs right after the trigger's release, whose handling has just
// switched the foreground; its own switch waits this long first.
constexpr std::uint32_t kForegroundSettle = 15;  // milliseconds

}  // namespace

CommandLauncher::CommandLauncher(ProgramContext& context, toolkit::Form& form1,
                                 std::function<void()> scriptRunningChanged)
    : context_(context), form1_(form1), scriptRunningChanged_(std::move(scriptRunningChanged)) {}

void CommandLauncher::LaunchCommand(const std::string& command) {
  // Only the very first character decides: " *x" is a file name for the shell.
  if (!command.empty() && command.front() == '*') {
    RunScript(command);
  } else {
    OpenWithShell(command);
  }
}

void CommandLauncher::RunScript(const std::string& command) {
  // The script acts on the window the user works in, so that window is made active again first.
  context_.platform.clock.Sleep(kForegroundSettle);
  platform::WindowSystem& windows = context_.platform.windows;
  if (context_.SavedForeground != 0 && windows.GetForegroundWindow() == windows.GetDesktopWindow()) {
    // The release's own shuffle left the desktop in front (under load its focus events can come
    // after the switch back): the user's window is the one that shuffle saved, and the script's
    // keys would go to the desktop if the shuffle were taken from what is in front now.
    windows.SetForegroundWindow(context_.SavedForeground);
  } else {
    ForegroundRefresh(context_);
  }
  context_.pump();
  // The parser handles the program's messages while a script waits, so presses and hook reports
  // are handled meanwhile: the trigger is passive until the reports of the script's own keys,
  // queued by then, have been handled by the pump after it.
  SetScriptRunning(true);
  // A missing parser.dll or ParseScript export answers false too: the box then tells the user
  // to install the parser.
  if (!context_.platform.parser.ParseScript(command)) {
    SetScriptRunning(false);
    const std::string text(texts::InLanguage(texts::ParseError, context_.LanguageIndex).value_or(""));
    context_.platform.shell.MessageBox(form1_.Handle(), text, std::nullopt, toolkit::kErrorBoxStyle);
  }
  context_.pump();
  SetScriptRunning(false);
}

void CommandLauncher::SetScriptRunning(bool running) {
  if (context_.flags.ScriptRunning == running) return;
  context_.flags.ScriptRunning = running;
  if (scriptRunningChanged_) scriptRunningChanged_();
}

void CommandLauncher::OpenWithShell(const std::string& command) {
  // An empty folder goes as an empty text, not as a missing argument.
  const std::string directory = LaunchDirectory(command);
  context_.platform.shell.ShellExecute(0, nullptr, command.c_str(), nullptr, directory.c_str(),
                                       winapi::SwShowNormal);
}

}  // namespace ostrel::recognition
