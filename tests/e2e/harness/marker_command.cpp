/*
 * Writes a one-line batch file that appends to a marker file, and counts launches as the marker's
 * lines; a marker that does not exist yet counts as 0.
 */
#include "e2e/harness/marker_command.h"

#include <fstream>
#include <utility>

#include "e2e/harness/windows_path.h"

namespace ostrel::e2e {

MarkerCommand::MarkerCommand(std::filesystem::path commandFile, std::filesystem::path marker)
    : commandFile_(std::move(commandFile)), marker_(std::move(marker)) {}

void MarkerCommand::Write() const {
  // The temporary stream closes at the end of this statement, so the file is complete on return.
  std::ofstream(commandFile_, std::ios::binary)
      << "@echo launched>> \"" << WindowsPath(marker_) << "\"\r\n";
}

std::string MarkerCommand::Bound() const { return WindowsPath(commandFile_); }

int MarkerCommand::Launches() const {
  std::ifstream in(marker_);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

}  // namespace ostrel::e2e
