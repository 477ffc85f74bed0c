#pragma once
// One test's Wine session: an X display, the locked prefix and its virtual desktop, which the
// program, the probe and xdotool share. Everything it starts ends with it.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/harness/child_process.h"
#include "e2e/harness/wine_prefix.h"
#include "e2e/harness/x_display.h"

namespace ostrel::e2e {

struct WineSessionOptions {
  // LC_ALL of the session's Wine processes: "C.UTF-8" gives code page 1252, "ru_RU.UTF-8" code
  // page 1251. The X tools always run under C.UTF-8, the one locale in which xdotool types UTF-8.
  std::string locale = "C.UTF-8";
  // The Windows version the prefix reports ("winxp": major version 5), in a prefix of its own
  // beside the shared one (or beside prefixFolder); empty: Wine's default (6.1).
  std::string windowsVersion{};
  // The Wine prefix; empty: the build folder's, which the tests share (WinePrefixFolder()).
  std::filesystem::path prefixFolder{};
  // The prefix's LogPixels (96 is Wine's default), in a prefix of its own beside the shared one;
  // 0: Wine's default.
  int dpi = 0;
  // Made anew for this session: whatever an earlier run left in it is gone.
  bool freshPrefix = false;
};

class WineSession {
 public:
  // Opens the display, takes and initialises the prefix, starts the virtual desktop and waits
  // until it shows. Logs go into logFolder. Throws std::runtime_error when any step fails.
  explicit WineSession(std::filesystem::path logFolder, WineSessionOptions options = {});
  WineSession(const WineSession&) = delete;
  WineSession& operator=(const WineSession&) = delete;
  // Ends the session's processes by PID, then every Wine process of the prefix (wineserver -k),
  // then the display it started.
  ~WineSession();

  const std::string& displayName() const { return display_.name(); }
  const std::filesystem::path& prefixFolder() const { return prefix_->folder(); }
  // DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES and LC_ALL of the session.
  Environment environment() const;

  // Starts `wine <arguments>`; its output is appended to outputFile. The process belongs to the
  // session, which ends it at the latest at teardown.
  ChildProcess& StartWine(std::vector<std::string> arguments,
                          const std::filesystem::path& workingDirectory,
                          const std::filesystem::path& outputFile);
  // Runs `wine <arguments>` to its end.
  CommandResult RunWine(std::vector<std::string> arguments, std::chrono::milliseconds timeout);
  // Runs a native X tool (xdotool, import) on the session's display to its end, under C.UTF-8.
  CommandResult RunTool(std::vector<std::string> arguments, std::chrono::milliseconds timeout);

 private:
  void StartDesktop();
  void Shutdown();

  WineSessionOptions options_;
  std::filesystem::path logFolder_;
  XDisplay display_;
  std::unique_ptr<WinePrefix> prefix_;
  std::vector<std::unique_ptr<ChildProcess>> processes_;
};

}  // namespace ostrel::e2e
