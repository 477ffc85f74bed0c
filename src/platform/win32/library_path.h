#pragma once
// The full path of a companion library beside the program.
#include <string>

namespace ostrel::platform::win32 {

// `directory` + `fileName`, with a backslash between them when `directory` lacks its own.
std::string LibraryPath(const std::string& directory, const std::string& fileName);

}  // namespace ostrel::platform::win32
