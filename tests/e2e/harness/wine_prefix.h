#pragma once
// A Wine prefix of the end-to-end tests: initialised once, then shared by every test that uses
// it, one test at a time; or made anew for a test that must start from a fresh one.
#include <filesystem>
#include <string>

#include "e2e/harness/child_process.h"

namespace ostrel::e2e {

class WinePrefix {
 public:
  // The prefix's default virtual desktop: the program, the probe and xdotool all meet in it.
  static constexpr const char* kDesktopName = "OstrelE2E";
  static constexpr const char* kDesktopSize = "1024x768";

  // Takes the prefix's lock, waiting while another test holds it, then prepares the prefix with
  // scripts/wine-prefix (wineboot -i, Wine's fonts, the default desktop, wineserver -w) if no
  // earlier run finished that. Wine's first use of a prefix races when two processes do it at
  // once, hence the lock.
  // wineEnvironment: DISPLAY and the Wine settings, without WINEPREFIX. windowsVersion: set as
  // the prefix's reported version when it is initialised (empty: Wine's). fresh: the prefix is
  // removed first (its wineserver ended) and made anew. Throws std::runtime_error when the lock
  // or the initialisation fails. dpi: set as the prefix's LogPixels when it is initialised (0:
  // Wine's).
  WinePrefix(std::filesystem::path folder, Environment wineEnvironment,
             const std::filesystem::path& logFile, const std::string& windowsVersion = {},
             bool fresh = false, int dpi = 0);
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;
  ~WinePrefix();  // releases the lock

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Initialise(const Environment& environment, const std::filesystem::path& logFile,
                  const std::string& windowsVersion, int dpi);

  std::filesystem::path folder_;
  int lockFd_ = -1;
};

}  // namespace ostrel::e2e
