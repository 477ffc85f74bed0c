#include "recognition/command_launcher.h"

#include <optional>
#include <utility>

#include "recognition/foreground_refresh.h"
#include "recognition/launch_directory.h"
#include "toolkit/application.h"

namespace ostrel::recognition {
namespace {

constexpr int kShowNormal = 1;  // SW_SHOWNORMAL

constexpr const char* kParseErrorEnglish =
    "Parse error! To correct this error\r\ninstall standart Parser.dll!";
constexpr const char* kParseErrorRussian =
    "Ошибка Parser'а! Чтобы избежать этой ошибки,\r\nпоставьте стандартный Parser.dll!";

}  // namespace

CommandLauncher::CommandLauncher(const platform::Platform& platform, toolkit::Form& mainWindow,
                                 const std::int32_t& languageIndex,
                                 platform::WindowHandle& savedForeground, std::function<void()> pump)
    : platform_(platform),
      mainWindow_(mainWindow),
      languageIndex_(languageIndex),
      savedForeground_(savedForeground),
      pump_(std::move(pump)) {}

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
  ForegroundRefresh(platform_.windows, savedForeground_);
  pump_();
  // A missing parser.dll or ParseScript export answers false too: the box then tells the user
  // to install the parser.
  if (!platform_.parser.ParseScript(command)) {
    std::string text;
    if (languageIndex_ == 0) text = kParseErrorEnglish;
    if (languageIndex_ == 1) text = kParseErrorRussian;
    platform_.shell.MessageBox(mainWindow_.Handle(), text, std::nullopt, toolkit::kErrorBoxStyle);
  }
  pump_();
}

void CommandLauncher::OpenWithShell(const std::string& command) {
  // An empty folder goes as an empty text, not as a missing argument.
  const std::string directory = LaunchDirectory(command);
  platform_.shell.ShellExecute(0, nullptr, command.c_str(), nullptr, directory.c_str(), kShowNormal);
}

}  // namespace ostrel::recognition
