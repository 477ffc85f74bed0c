// The shipped binaries stand on their own: 32-bit PE files that import only DLLs of the system
// (the MinGW runtime is linked in statically), and companions that export exactly the
// undecorated names the program looks up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/harness/e2e_paths.h"
#include "e2e/harness/pe_file.h"

namespace ostrel::e2e {
namespace {

using ::testing::UnorderedElementsAreArray;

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
  const PeDump dump = DumpPe(file);

  EXPECT_EQ(dump.format, "pei-i386");
  EXPECT_EQ(dump.magic, "010b") << "not PE32";
  EXPECT_THAT(dump.imports, ::testing::Not(::testing::IsEmpty()));
  EXPECT_THAT(ForeignImports(dump, GetParam().alsoImportable), ::testing::IsEmpty())
      << file.filename();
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
