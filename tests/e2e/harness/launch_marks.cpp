/*
 * Puts copies of one executable under chosen names into a folder and counts their starts from the
 * lines of launched.txt there; a file that does not exist yet reads as no lines, so the counts
 * begin at 0.
 */
#include "e2e/harness/launch_marks.h"

#include <fstream>

#include "e2e/harness/windows_path.h"

namespace ostrel::e2e {

std::string LaunchMarks::Add(const std::string& name) const {
  std::filesystem::copy_file(launchmarkExe_, folder_ / name, std::filesystem::copy_options::overwrite_existing);
  return Bound(name);
}

std::string LaunchMarks::Bound(const std::string& name) const { return WindowsPath(folder_ / name); }

int LaunchMarks::Launches(const std::string& name) const {
  std::ifstream in(folder_ / "launched.txt");
  int launches = 0;
  // Only a line equal to the whole name counts.
  for (std::string line; std::getline(in, line);)
    if (line == name) ++launches;
  return launches;
}

int LaunchMarks::AllLaunches() const {
  std::ifstream in(folder_ / "launched.txt");
  int launches = 0;
  for (std::string line; std::getline(in, line);) ++launches;
  return launches;
}

}  // namespace ostrel::e2e
