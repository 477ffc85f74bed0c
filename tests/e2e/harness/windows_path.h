#pragma once
// Paths of this machine as the Wine programs name them.
#include <filesystem>
#include <string>

namespace ostrel::e2e {

// The path on Wine's Z: drive, which maps the root folder.
std::string WindowsPath(const std::filesystem::path& path);

}  // namespace ostrel::e2e
