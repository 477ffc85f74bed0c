#pragma once
// A companion library beside the program, loaded by its full path in UTF-16, so that a folder
// whose name the ANSI code page cannot spell loads it as well as any other.
#include <filesystem>

namespace ostrel::platform::win32 {

// LoadLibraryW of `fileName` in `directory`; nullptr when it fails. An empty directory loads
// nothing: a bare file name would send the system through its search path.
void* LoadLibraryBeside(const std::filesystem::path& directory, const wchar_t* fileName);

}  // namespace ostrel::platform::win32
