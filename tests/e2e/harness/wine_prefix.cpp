/*
 * Takes an exclusive lock on a Wine prefix and sets the prefix up if that has not been completed
 * before. The constructor locks, removes the folder when a fresh one is wanted, then runs
 * Initialise unless the marker file exists. The lock is held until destruction, so the set-up and
 * the later use of the prefix are both covered by it.
 */
#include "e2e/harness/wine_prefix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "e2e/harness/e2e_paths.h"
#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

// Its presence is the only sign of a finished set-up; under another name, existing prefixes would
// be initialised again.
constexpr const char* kReadyMarker = ".ostrel-e2e-ready-2";

// The output is logged before the result is checked, so the log named in the exception already
// holds the failing step's messages.
void RunStep(const LaunchOptions& options, std::chrono::milliseconds timeout,
             const std::filesystem::path& logFile) {
  const CommandResult result = RunCommand(options, timeout);
  std::ofstream(logFile, std::ios::app) << "$ " << Describe(options.arguments) << "\n"
                                        << result.out << result.err;
  if (result.timedOut || result.exitCode != 0)
    throw std::runtime_error("Wine prefix set-up failed: " + Describe(options.arguments) +
                             (result.timedOut ? " timed out" : " exited with " +
                                                                   std::to_string(result.exitCode)) +
                             "; see " + logFile.string());
}

}  // namespace

WinePrefix::WinePrefix(std::filesystem::path folder, Environment wineEnvironment,
                       const std::filesystem::path& logFile, const std::string& windowsVersion,
                       bool fresh, int dpi)
    : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_.parent_path());
  // The lock file lies beside the folder, not in it, so it exists before the prefix does and
  // survives remove_all.
  const std::string lockPath = folder_.string() + ".lock";
  // A flock belongs to the open file, which child processes would share; without O_CLOEXEC a
  // surviving child could keep the prefix locked.
  lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) throw std::runtime_error("cannot open " + lockPath);
  // LOCK_NB makes each attempt return at once, so that the wait can end after 120 s.
  if (!PollUntil([&] { return flock(lockFd_, LOCK_EX | LOCK_NB) == 0; }, 120s, 100ms)) {
    close(lockFd_);
    throw std::runtime_error("another test holds the Wine prefix lock " + lockPath);
  }
  // The destructor does not run when the constructor throws, so the descriptor has to be closed
  // here.
  try {
    wineEnvironment["WINEPREFIX"] = folder_.string();
    if (fresh && std::filesystem::exists(folder_)) {
      // A wineserver left by a run that died would hold the old prefix's registry.
      RunCommand({{"wineserver", "-k"}, wineEnvironment, {}}, 10s);
      // -k asks the server to end and -w waits until it has, so it cannot write into the folder
      // while that is being removed.
      RunCommand({{"wineserver", "-w"}, wineEnvironment, {}}, 10s);
      std::filesystem::remove_all(folder_);
    }
    if (!std::filesystem::exists(folder_ / kReadyMarker))
      Initialise(wineEnvironment, logFile, windowsVersion, dpi);
  } catch (...) {
    close(lockFd_);  // closing releases the lock
    throw;
  }
}

WinePrefix::~WinePrefix() {
  if (lockFd_ >= 0) close(lockFd_);
}

void WinePrefix::Initialise(const Environment& environment, const std::filesystem::path& logFile,
                            const std::string& windowsVersion, int dpi) {
  RunStep({{WinePrefixScript().string(), folder_.string(), kDesktopName, kDesktopSize},
           environment,
           {}},
          180s, logFile);
  if (!windowsVersion.empty()) {
    RunStep({{"wine", "reg", "add", R"(HKCU\Software\Wine)", "/v", "Version", "/d", windowsVersion, "/f"},
             environment,
             {}},
            60s, logFile);
    // The wineserver holds registry changes in memory and saves them at the latest when it ends;
    // waiting gets the value onto disk before the next step.
    RunStep({{"wineserver", "-w"}, environment, {}}, 60s, logFile);
  }
  if (dpi > 0) {
    RunStep({{"wine", "reg", "add", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/t", "REG_DWORD",
              "/d", std::to_string(dpi), "/f"},
             environment,
             {}},
            60s, logFile);
    RunStep({{"wineserver", "-w"}, environment, {}}, 60s, logFile);
  }
  // Written last: a step that throws leaves no marker, and the next run repeats the set-up.
  std::ofstream(folder_ / kReadyMarker) << "initialised for the end-to-end tests\n";
}

}  // namespace ostrel::e2e
