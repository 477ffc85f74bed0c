#pragma once
// Where the end-to-end tests find the win32 binaries and their fixtures, and where they put
// the Wine prefix and their output.
#include <filesystem>
#include <string>

namespace ostrel::e2e {

struct Win32Binaries {
  std::filesystem::path ostrelExe;
  std::filesystem::path kelvoDll;
  // The hook library's test build, with the route to drop its mouse hook (kelvo/test_route.h).
  std::filesystem::path kelvoTestRouteDll;
  std::filesystem::path parserDll;
  std::filesystem::path uiprobeExe;
  // The cheapest command to bind: notes its launch and ends (tests/e2e/win32/launchmark.cpp).
  std::filesystem::path launchmarkExe;
};

// From the win32 build folder the native build was configured with (OSTREL_WIN32_DIR).
Win32Binaries BuiltWin32Binaries();

// What ships, as the win32 build lays it out (package/): the program folder, its zip and the
// installer, named for the project's version.
struct Win32Package {
  std::string version;
  std::filesystem::path programFolder;  // Ostrel.exe, Kelvo.dll, parser.dll, README.txt
  std::filesystem::path zip;
  std::filesystem::path setupExe;
};
Win32Package BuiltWin32Package();
// Empty when every binary exists, else a message naming the missing ones.
std::string MissingBinaries(const Win32Binaries& binaries);

std::filesystem::path FixturesFolder();
std::string ReadFixture(const std::string& name);  // the bytes of tests/e2e/fixtures/<name>
// The prefix of this build folder (<build>/e2e-prefix), or OSTREL_E2E_PREFIX when set.
std::filesystem::path WinePrefixFolder();
// The installer's tests' own prefix (<build>/e2e-installer-prefix), made anew for each of them.
std::filesystem::path InstallerWinePrefixFolder();
// scripts/wine-prefix of the source tree, which prepares a prefix.
std::filesystem::path WinePrefixScript();
// <build>/e2e-output/<test>, for the running test.
std::filesystem::path TestOutputFolder();

}  // namespace ostrel::e2e
