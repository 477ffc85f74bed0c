#pragma once
// A command file to bind to a gesture: each time the program launches it, it appends one line to
// a marker file, so a test counts the launches.
#include <filesystem>
#include <string>

namespace ostrel::e2e {

class MarkerCommand {
 public:
  MarkerCommand(std::filesystem::path commandFile, std::filesystem::path marker);

  // Writes the command file (its folder must exist).
  void Write() const;
  // The command file as the program's store names it.
  std::string Bound() const;
  // The launches so far: the marker's lines.
  int Launches() const;

  const std::filesystem::path& CommandFile() const { return commandFile_; }
  const std::filesystem::path& Marker() const { return marker_; }

 private:
  std::filesystem::path commandFile_;
  std::filesystem::path marker_;
};

}  // namespace ostrel::e2e
