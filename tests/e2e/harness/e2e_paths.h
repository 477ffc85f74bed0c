#pragma once
// Where the end-to-end tests find the win32 binaries and their fixtures, and where they put
// the Wine prefix and their output.
#include <filesystem>
#include <string>

namespace ostrel::e2e {

struct Win32Binaries {
  std::filesystem::path ostrelExe;
  std::filesystem::path kelvoDll;
  std::filesystem::path parserDll;
  std::filesystem::path uiprobeExe;
};

// From the win32 build folder the native build was configured with (OSTREL_WIN32_DIR).
Win32Binaries BuiltWin32Binaries();
// Empty when every binary exists, else a message naming the missing ones.
std::string MissingBinaries(const Win32Binaries& binaries);

std::filesystem::path FixturesFolder();
std::string ReadFixture(const std::string& name);  // the bytes of tests/e2e/fixtures/<name>
// The prefix of this build folder (<build>/e2e-prefix), or OSTREL_E2E_PREFIX when set.
std::filesystem::path WinePrefixFolder();
// <build>/e2e-output/<test>, for the running test.
std::filesystem::path TestOutputFolder();
// A folder or file as the program sees it under Wine, through the Z: drive.
std::string WindowsPath(const std::filesystem::path& path);

}  // namespace ostrel::e2e
