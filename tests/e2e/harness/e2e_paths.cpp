/*
 * Builds the paths the tests use from folders that the build passes in as macros, so they are
 * fixed when the tests are compiled. Only the Wine prefix can be moved at run time, through the
 * environment, and the output folder depends on the test that is running. Apart from ReadFixture
 * and MissingBinaries nothing here looks at the disk, so a returned path need not exist.
 */
#include "e2e/harness/e2e_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ostrel::e2e {

namespace {

const std::filesystem::path kWin32Folder = OSTREL_E2E_WIN32_DIR;
const std::filesystem::path kBuildFolder = OSTREL_E2E_BUILD_DIR;
const std::filesystem::path kFixturesFolder = OSTREL_E2E_FIXTURES_DIR;
const std::filesystem::path kWinePrefixScript = OSTREL_E2E_WINE_PREFIX_SCRIPT;
const std::string kVersion = OSTREL_E2E_VERSION;

}  // namespace

Win32Binaries BuiltWin32Binaries() {
  // The values fill the struct by position, so their order has to match its fields.
  return {kWin32Folder / "src/app/win32/Ostrel.exe", kWin32Folder / "companions/kelvo/Kelvo.dll",
          kWin32Folder / "companions/kelvo/test-route/Kelvo.dll",
          kWin32Folder / "companions/parser/parser.dll",
          kWin32Folder / "tests/e2e/win32/uiprobe.exe", kWin32Folder / "tests/e2e/win32/launchmark.exe"};
}

Win32Package BuiltWin32Package() {
  const std::filesystem::path package = kWin32Folder / "package";
  return {kVersion, package / "Ostrel", package / ("Ostrel-" + kVersion + "-win32.zip"),
          package / ("Ostrel-" + kVersion + "-setup.exe")};
}

std::string MissingBinaries(const Win32Binaries& binaries) {
  std::string missing;
  // Goes on after the first missing file, so that one message names them all.
  for (const auto& path :
       {binaries.ostrelExe, binaries.kelvoDll, binaries.kelvoTestRouteDll, binaries.parserDll,
        binaries.uiprobeExe, binaries.launchmarkExe})
    if (!std::filesystem::exists(path)) missing += " " + path.string();
  if (missing.empty()) return {};
  return "missing win32 binaries (build the win32 preset, or point OSTREL_WIN32_DIR at a win32 "
         "build):" + missing;
}

std::filesystem::path FixturesFolder() { return kFixturesFolder; }

std::string ReadFixture(const std::string& name) {
  // Binary mode and the copy of the whole buffer keep line ends and zero bytes as they are stored.
  std::ifstream file(kFixturesFolder / name, std::ios::binary);
  if (!file) throw std::runtime_error("no fixture " + (kFixturesFolder / name).string());
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::filesystem::path WinePrefixFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* prefix = std::getenv("OSTREL_E2E_PREFIX"); prefix && *prefix) return prefix;
  return kBuildFolder / "e2e-prefix";
}

std::filesystem::path InstallerWinePrefixFolder() { return kBuildFolder / "e2e-installer-prefix"; }

std::filesystem::path WinePrefixScript() { return kWinePrefixScript; }

std::filesystem::path TestOutputFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
  // Parameterised tests have slashes in their names, which would make nested folders:
  // Dpis/DpiTest.Name/96English becomes Dpis_DpiTest.Name_96English.
  for (char& c : name)
    if (c == '/') c = '_';
  return kBuildFolder / "e2e-output" / name;
}

}  // namespace ostrel::e2e
