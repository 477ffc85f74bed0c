#include "e2e/harness/wine_prefix.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "e2e/harness/polling.h"

namespace ostrel::e2e {

namespace {

constexpr const char* kReadyMarker = ".ostrel-e2e-ready-2";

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
                       const std::filesystem::path& logFile, const std::string& windowsVersion)
    : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_.parent_path());
  const std::string lockPath = folder_.string() + ".lock";
  lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) throw std::runtime_error("cannot open " + lockPath);
  if (!PollUntil([&] { return flock(lockFd_, LOCK_EX | LOCK_NB) == 0; }, 120s, 100ms)) {
    close(lockFd_);
    throw std::runtime_error("another test holds the Wine prefix lock " + lockPath);
  }
  try {
    wineEnvironment["WINEPREFIX"] = folder_.string();
    if (!std::filesystem::exists(folder_ / kReadyMarker))
      Initialise(wineEnvironment, logFile, windowsVersion);
  } catch (...) {
    close(lockFd_);  // closing releases the lock
    throw;
  }
}

WinePrefix::~WinePrefix() {
  if (lockFd_ >= 0) close(lockFd_);
}

// Debian ships Wine's own fonts (the dialog font, the caption-button glyphs) apart, where this
// Wine does not look: the prefix's font folder is where every Wine finds them.
void WinePrefix::InstallWineFonts() {
  const std::filesystem::path source = "/usr/share/wine/fonts";
  const std::filesystem::path target = folder_ / "drive_c" / "windows" / "Fonts";
  std::error_code error;
  if (!std::filesystem::is_directory(source, error)) return;
  std::filesystem::create_directories(target, error);
  for (const auto& font : std::filesystem::directory_iterator(source, error))
    std::filesystem::copy_file(font.path(), target / font.path().filename(),
                               std::filesystem::copy_options::overwrite_existing, error);
}

void WinePrefix::Initialise(const Environment& environment, const std::filesystem::path& logFile,
                            const std::string& windowsVersion) {
  RunStep({{"wineboot", "-i"}, environment, {}}, 120s, logFile);
  InstallWineFonts();
  // With a default desktop every Wine program of the prefix opens in the same virtual desktop,
  // where they see each other's windows and the low-level hooks see xdotool's input.
  RunStep({{"wine", "reg", "add", R"(HKCU\Software\Wine\Explorer)", "/v", "Desktop", "/d",
            kDesktopName, "/f"},
           environment,
           {}},
          60s, logFile);
  RunStep({{"wine", "reg", "add", R"(HKCU\Software\Wine\Explorer\Desktops)", "/v", kDesktopName,
            "/d", kDesktopSize, "/f"},
           environment,
           {}},
          60s, logFile);
  if (!windowsVersion.empty())
    RunStep({{"wine", "reg", "add", R"(HKCU\Software\Wine)", "/v", "Version", "/d", windowsVersion, "/f"},
             environment,
             {}},
            60s, logFile);
  RunStep({{"wineserver", "-w"}, environment, {}}, 60s, logFile);
  std::ofstream(folder_ / kReadyMarker) << "initialised for the end-to-end tests\n";
}

}  // namespace ostrel::e2e
