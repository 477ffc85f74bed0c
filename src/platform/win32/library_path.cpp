/*
 * Joins directory and file name into one path to load, refusing an empty directory before the
 * join.
 */
#include "platform/win32/library_path.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

void* LoadLibraryBeside(const std::filesystem::path& directory, const wchar_t* fileName) {
  if (directory.empty()) return nullptr;
  return ::LoadLibraryW((directory / fileName).c_str());
}

}  // namespace ostrel::platform::win32
