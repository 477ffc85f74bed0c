/*
 * Finds a command's folder by text search alone, without asking the disk.
 */
#include "recognition/launch_directory.h"

namespace ostrel::recognition {

std::string LaunchDirectory(std::string_view command) {
  const std::size_t lastBackslash = command.rfind('\\');
  if (lastBackslash == std::string_view::npos) return {};
  return std::string(command.substr(0, lastBackslash + 1));
}

}  // namespace ostrel::recognition
