/*
 * Prefixes a path with Z: and turns its slashes into backslashes: /tmp/a becomes Z:\tmp\a.
 */
#include "e2e/harness/windows_path.h"

namespace ostrel::e2e {

std::string WindowsPath(const std::filesystem::path& path) {
  std::string text = "Z:" + path.string();
  for (char& character : text)
    if (character == '/') character = '\\';
  return text;
}

}  // namespace ostrel::e2e
