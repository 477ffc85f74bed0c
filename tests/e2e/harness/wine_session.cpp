/*
 * Brings up a Wine session in a fixed order and takes it down in reverse: display, locked prefix,
 * leftover processes ended, virtual desktop. Programs and tools get their environment from
 * environment(), which ties them to this display and prefix. Processes from StartWine are kept in
 * processes_ until Shutdown, while RunWine and RunTool wait for theirs to finish.
 */
#include "e2e/harness/wine_session.h"

#include <stdexcept>

#include "e2e/harness/e2e_paths.h"
#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

// The empty override turns mscoree and mshtml off, which keeps Wine from offering to install Mono
// and Gecko during a test.
Environment BaseEnvironment(const std::string& display, const std::string& locale) {
  return {{"DISPLAY", display},
          {"WINEDEBUG", "-all"},
          {"WINEDLLOVERRIDES", "mscoree,mshtml="},
          {"LC_ALL", locale}};
}

}  // namespace

WineSession::WineSession(std::filesystem::path logFolder, WineSessionOptions options)
    : options_(std::move(options)), logFolder_(std::move(logFolder)), display_(XDisplay::Open()) {
  std::filesystem::create_directories(logFolder_);
  std::filesystem::path prefixFolder =
      options_.prefixFolder.empty() ? WinePrefixFolder() : options_.prefixFolder;
  // Version and dpi are applied only when a prefix is initialised, so each combination needs its
  // own folder: "winxp" with dpi 120 appends "-winxp-dpi120".
  if (!options_.windowsVersion.empty()) prefixFolder += "-" + options_.windowsVersion;
  if (options_.dpi > 0) prefixFolder += "-dpi" + std::to_string(options_.dpi);
  // If this throws, prefix_ is still empty and no process has been started, so it can stay outside
  // the try block.
  prefix_ = std::make_unique<WinePrefix>(prefixFolder, BaseEnvironment(display_.name(), options_.locale),
                                         logFolder_ / "prefix-setup.log", options_.windowsVersion,
                                         options_.freshPrefix, options_.dpi);
  // A throwing constructor skips ~WineSession, so a desktop already started has to be ended here,
  // while the prefix is still locked.
  try {
    // The lock is ours, so any Wine process of the prefix is left over from a run that died
    // before its teardown; it would still hold a desktop on that run's display.
    RunCommand({{"wineserver", "-k"}, environment(), {}}, 10s);
    RunCommand({{"wineserver", "-w"}, environment(), {}}, 10s);
    StartDesktop();
  } catch (...) {
    Shutdown();
    throw;
  }
}

WineSession::~WineSession() { Shutdown(); }

// Reads prefix_, so it may be called only between the prefix's creation and its reset in Shutdown.
Environment WineSession::environment() const {
  Environment environment = BaseEnvironment(display_.name(), options_.locale);
  environment["WINEPREFIX"] = prefix_->folder().string();
  return environment;
}

void WineSession::StartDesktop() {
  const std::string desktop = WinePrefix::kDesktopName;
  StartWine({"explorer", "/desktop=" + desktop + "," + WinePrefix::kDesktopSize}, {},
            logFolder_ / "desktop.log");
  // xdotool exits with 0 once a window title matches. The pattern is anchored at both ends, so a
  // title that merely contains the desktop's name does not count.
  const bool shown = PollUntil(
      [&] {
        return RunTool({"xdotool", "search", "--name", "^" + desktop + " - Wine desktop$"}, 5s)
                   .exitCode == 0;
      },
      20s, 100ms);
  if (!shown) throw std::runtime_error("the Wine virtual desktop did not appear");
}

ChildProcess& WineSession::StartWine(std::vector<std::string> arguments,
                                     const std::filesystem::path& workingDirectory,
                                     const std::filesystem::path& outputFile) {
  arguments.insert(arguments.begin(), "wine");
  // Holding each process by pointer keeps the returned reference valid when the vector grows; it
  // ends with Shutdown's clear().
  processes_.push_back(std::make_unique<ChildProcess>(
      ChildProcess::Start({std::move(arguments), environment(), workingDirectory}, outputFile)));
  return *processes_.back();
}

CommandResult WineSession::RunWine(std::vector<std::string> arguments,
                                   std::chrono::milliseconds timeout) {
  arguments.insert(arguments.begin(), "wine");
  return RunCommand({std::move(arguments), environment(), {}}, timeout);
}

CommandResult WineSession::RunTool(std::vector<std::string> arguments,
                                   std::chrono::milliseconds timeout) {
  // A copy of the session's environment, so the tools' locale does not reach the Wine programs.
  Environment tools = environment();
  tools["LC_ALL"] = "C.UTF-8";
  return RunCommand({std::move(arguments), std::move(tools), {}}, timeout);
}

// Does nothing once prefix_ is reset. The order matters: environment() needs the prefix for the
// wineserver calls, and its lock is released last, after waiting for the server to end, so the
// next holder does not meet this session's processes.
void WineSession::Shutdown() {
  if (prefix_) {
    for (auto& process : processes_) process->Stop();
    processes_.clear();
    // Wine programs the session's processes started (a shell launch, a dialog's helper) and
    // the wineserver itself: everything of this prefix, and only of it.
    RunCommand({{"wineserver", "-k"}, environment(), {}}, 10s);
    RunCommand({{"wineserver", "-w"}, environment(), {}}, 10s);
    prefix_.reset();
  }
}

}  // namespace ostrel::e2e
