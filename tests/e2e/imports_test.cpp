// The shipped binaries stand on their own: 32-bit PE files that import only DLLs of the system
// (the MinGW runtime is linked in statically), and companions that export exactly the
// undecorated names the program looks up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/child_process.h"
#include "e2e/harness/e2e_paths.h"

namespace ostrel::e2e {
namespace {

using ::testing::UnorderedElementsAreArray;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct PeDump {
  std::string format;            // "pei-i386"
  std::string magic;             // "010b" for PE32
  std::vector<std::string> imports;  // DLL names
  std::vector<std::string> exports;  // exported names
};

PeDump Dump(const std::filesystem::path& file) {
  const CommandResult result =
      RunCommand({{OSTREL_MINGW_OBJDUMP, "-p", file.string()}, {}, {}}, std::chrono::seconds(30));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  PeDump dump;
  std::istringstream lines(result.out);
  bool inExportNames = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (line.find("file format ") != std::string::npos)
      dump.format = line.substr(line.find("file format ") + 12);
    else if (first == "Magic")
      words >> dump.magic;
    else if (line.find("DLL Name:") != std::string::npos)
      dump.imports.push_back(line.substr(line.find("DLL Name:") + 10));
    else if (line.find("[Ordinal/Name Pointer] Table") != std::string::npos)
      inExportNames = true;
    else if (inExportNames && first.rfind("[", 0) == 0) {
      // "[   0] InstallHook": the name follows the closing bracket.
      dump.exports.push_back(line.substr(line.find(']') + 2));
    } else if (inExportNames)
      inExportNames = false;
  }
  return dump;
}

// DLLs that every Windows installation has. Anything else, a MinGW runtime DLL
// (libstdc++-6, libgcc_s_dw2-1, libwinpthread-1) above all, would have to ship beside the
// program and does not.
const std::set<std::string> kSystemDlls = {
    "kernel32.dll", "user32.dll",   "gdi32.dll",  "shell32.dll", "advapi32.dll",
    "comdlg32.dll", "comctl32.dll", "msvcrt.dll", "ole32.dll",   "oleaut32.dll",
    "shlwapi.dll",  "uxtheme.dll",  "version.dll", "winmm.dll",  "imm32.dll",
    "msimg32.dll",
};

struct BinaryCase {
  const char* name;
  std::filesystem::path Win32Binaries::*path;
  // Beyond the system DLLs: the program may link its two companions, which ship beside it.
  std::set<std::string> alsoImportable;
  std::vector<std::string> exports;  // checked for the companions only
  bool checkExports;
};

void PrintTo(const BinaryCase& binary, std::ostream* out) { *out << binary.name; }

class ImportsTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(ImportsTest, IsPe32ForI386WithOnlySystemImportsAndItsExports) {
  const auto binaries = BuiltWin32Binaries();
  const auto& file = binaries.*(GetParam().path);
  ASSERT_TRUE(std::filesystem::exists(file)) << MissingBinaries(binaries);
  const PeDump dump = Dump(file);

  EXPECT_EQ(dump.format, "pei-i386");
  EXPECT_EQ(dump.magic, "010b") << "not PE32";
  EXPECT_THAT(dump.imports, ::testing::Not(::testing::IsEmpty()));
  for (const auto& dll : dump.imports) {
    const std::string name = Lower(dll);
    EXPECT_TRUE(kSystemDlls.count(name) || GetParam().alsoImportable.count(name))
        << file.filename() << " imports " << dll;
  }
  if (GetParam().checkExports) {
    EXPECT_THAT(dump.exports, UnorderedElementsAreArray(GetParam().exports));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ImportsTest,
    ::testing::Values(
        BinaryCase{"Ostrel", &Win32Binaries::ostrelExe, {"kelvo.dll", "parser.dll"}, {}, false},
        BinaryCase{"Kelvo",
                   &Win32Binaries::kelvoDll,
                   {},
                   {"InstallHook", "UnInstallHook", "UnInstallHookKB"},
                   true},
        BinaryCase{"parser", &Win32Binaries::parserDll, {}, {"ParseScript"}, true},
        BinaryCase{"uiprobe", &Win32Binaries::uiprobeExe, {}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::e2e
