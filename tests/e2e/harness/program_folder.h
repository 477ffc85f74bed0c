#pragma once
// A folder laid out as the program is installed: Ostrel.exe, Kelvo.dll and parser.dll, and the
// Gesture.ini a test starts with.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "e2e/harness/e2e_paths.h"

namespace ostrel::e2e {

class ProgramFolder {
 public:
  // Creates folder (emptied first) and copies the binaries into it. gestureIni: the file's
  // bytes, or no file at all.
  ProgramFolder(std::filesystem::path folder, const Win32Binaries& binaries,
                const std::optional<std::string>& gestureIni);

  const std::filesystem::path& path() const { return folder_; }
  std::filesystem::path ostrelExe() const { return folder_ / "Ostrel.exe"; }
  std::filesystem::path gestureIni() const { return folder_ / "Gesture.ini"; }
  // The current bytes of Gesture.ini; nothing while it does not exist.
  std::optional<std::string> ReadGestureIni() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace ostrel::e2e
