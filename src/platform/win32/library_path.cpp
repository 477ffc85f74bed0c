#include "platform/win32/library_path.h"

namespace ostrel::platform::win32 {

std::string LibraryPath(const std::string& directory, const std::string& fileName) {
  if (directory.empty() || directory.ends_with('\\') || directory.ends_with('/')) {
    return directory + fileName;
  }
  return directory + '\\' + fileName;
}

}  // namespace ostrel::platform::win32
