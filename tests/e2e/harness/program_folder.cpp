/*
 * Lays out a program folder on disk from scratch and reads its Gesture.ini back as raw bytes.
 */
#include "e2e/harness/program_folder.h"

#include <fstream>
#include <sstream>

namespace ostrel::e2e {

ProgramFolder::ProgramFolder(std::filesystem::path folder, const Win32Binaries& binaries,
                             const std::optional<std::string>& gestureIni)
    : folder_(std::move(folder)) {
  // Must precede the copies: copy_file throws when its target already exists. A missing folder is
  // no error here.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  const auto copy = [&](const std::filesystem::path& from, const char* name) {
    std::filesystem::copy_file(from, folder_ / name);
  };
  copy(binaries.ostrelExe, "Ostrel.exe");
  copy(binaries.kelvoDll, "Kelvo.dll");
  copy(binaries.parserDll, "parser.dll");
  // The parameter hides the method of the same name, hence this->.
  if (gestureIni) std::ofstream(this->gestureIni(), std::ios::binary) << *gestureIni;
}

std::optional<std::string> ProgramFolder::ReadGestureIni() const {
  std::ifstream file(gestureIni(), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  // An empty file gives an empty string, not nullopt.
  return contents.str();
}

}  // namespace ostrel::e2e
