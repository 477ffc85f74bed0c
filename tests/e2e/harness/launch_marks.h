#pragma once
// Commands that count their launches cheaply: copies of launchmark.exe in the program's folder,
// one name per bound gesture, each start of one adding its name as a line to launched.txt there.
#include <filesystem>
#include <string>

#include "e2e/harness/e2e_paths.h"

namespace ostrel::e2e {

class LaunchMarks {
 public:
  LaunchMarks(const Win32Binaries& binaries, std::filesystem::path programFolder)
      : launchmarkExe_(binaries.launchmarkExe), folder_(std::move(programFolder)) {}

  // Copies launchmark.exe into the folder (which must exist) as `name` ("markA.exe"), and gives
  // its path as the store names it, to bind.
  std::string Add(const std::string& name) const;
  // That path alone, for a store written before the folder exists.
  std::string Bound(const std::string& name) const;
  // The launches of `name` so far.
  int Launches(const std::string& name) const;
  // Every launch so far, of any name.
  int AllLaunches() const;

 private:
  std::filesystem::path launchmarkExe_;
  std::filesystem::path folder_;
};

}  // namespace ostrel::e2e
