// What ships: the zip holds the program folder and nothing else, its binaries stand on their own
// (32-bit PE files without symbols that import only DLLs of the system), its README.txt reads
// right in Notepad, and the program and the installer carry the version, a file description
// and the program's icon that Explorer shows in their properties.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/child_process.h"
#include "e2e/harness/e2e_paths.h"
#include "e2e/harness/pe_file.h"

namespace ostrel::e2e {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

// Binary mode keeps every CR and LF as stored, which the README test and the byte comparison
// depend on. A file that cannot be opened yields an empty string instead of an error, so a caller
// for whom that matters has to check for it, as the README test does.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The zip's files (not its folders), read by CMake's own archive tool.
std::vector<std::string> ZipEntries(const std::filesystem::path& zip) {
  const CommandResult listing = RunCommand({{"cmake", "-E", "tar", "tf", zip.string()}, {}, {}}, 30s);
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning a
  // vector cannot do. After a failed listing the caller still gets whatever lines were printed.
  EXPECT_EQ(listing.exitCode, 0) << listing.err;
  std::vector<std::string> entries;
  std::istringstream lines(listing.out);
  // The listing has one entry per line, a folder's ending in a slash: "Ostrel/" is dropped,
  // "Ostrel/README.txt" kept. The test for an empty line comes first because back() needs a
  // character.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.back() != '/') entries.push_back(line);
  return entries;
}

// A missing string becomes "(none)", so a comparison with the expected value fails with a readable
// message and needs no separate check for presence.
std::string VersionString(const PeResources& resources, const std::string& name) {
  const auto found = resources.versionStrings.find(name);
  return found == resources.versionStrings.end() ? "(none)" : found->second;
}

// GoogleTest builds a new fixture for each test, so each one, including those of the parameterised
// suites derived from this class, works on a zip unpacked afresh.
class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read files
    // of a package that was not built.
    ASSERT_TRUE(std::filesystem::exists(package_.zip)) << package_.zip << ": build the win32 preset";
    ASSERT_TRUE(std::filesystem::exists(package_.setupExe)) << package_.setupExe;
    // Extraction only adds to a folder: without the removal, a file left by an earlier run could
    // pass for one that the zip holds.
    std::filesystem::remove_all(unzipped_);
    std::filesystem::create_directories(unzipped_);
    // No destination is named, so the archive is unpacked into the command's working directory,
    // given as the third field; that folder has to exist by now.
    const CommandResult result = RunCommand(
        {{"cmake", "-E", "tar", "xf", package_.zip.string()}, {}, unzipped_}, 30s);
    ASSERT_EQ(result.exitCode, 0) << result.err;
  }

  std::filesystem::path Unzipped(const std::string& name) const { return unzipped_ / "Ostrel" / name; }

  const Win32Package package_ = BuiltWin32Package();
  const std::filesystem::path unzipped_ = TestOutputFolder() / "unzipped";
};

TEST_F(PackageTest, ZipHoldsTheProgramFolderAsTheInstallerShipsIt) {
  // The order of the entries in the zip is free, but an additional, missing or repeated file
  // fails.
  EXPECT_THAT(ZipEntries(package_.zip),
              UnorderedElementsAre("Ostrel/Ostrel.exe", "Ostrel/Kelvo.dll", "Ostrel/parser.dll",
                                   "Ostrel/README.txt"));
  for (const char* name : {"Ostrel.exe", "Kelvo.dll", "parser.dll", "README.txt"}) {
    EXPECT_EQ(ReadBytes(Unzipped(name)), ReadBytes(package_.programFolder / name))
        << name << " differs from the program folder's";
  }
}

// One binary and the DLLs it may import besides the system's. These are written in lower case,
// "kelvo.dll" for the file Kelvo.dll.
struct ShippedBinary {
  const char* name;
  // Beyond the system DLLs: the program links its two companions, which ship beside it.
  std::set<std::string> alsoImportable;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShippedBinary; it makes a failure show the file's name and not the bytes of the struct.
void PrintTo(const ShippedBinary& binary, std::ostream* out) { *out << binary.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one PackageTest already has.
class ZippedBinaryTest : public PackageTest, public ::testing::WithParamInterface<ShippedBinary> {};

TEST_P(ZippedBinaryTest, IsPe32ForI386WithoutSymbolsAndWithOnlySystemImports) {
  const PeDump dump = DumpPe(Unzipped(GetParam().name));
  EXPECT_EQ(dump.format, "pei-i386");
  // 010b is the optional header's magic for PE32; a 64-bit image, PE32+, has 020b.
  EXPECT_EQ(dump.magic, "010b") << "not PE32";
  EXPECT_TRUE(dump.symbolsStripped);
  // Without this an import list that came back empty would pass the next check with nothing
  // examined.
  EXPECT_THAT(dump.imports, Not(IsEmpty()));
  EXPECT_THAT(ForeignImports(dump, GetParam().alsoImportable), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ZippedBinaryTest,
                         ::testing::Values(ShippedBinary{"Ostrel.exe", {"kelvo.dll", "parser.dll"}},
                                           ShippedBinary{"Kelvo.dll", {}},
                                           ShippedBinary{"parser.dll", {}}),
                         [](const auto& info) {
                           // A test name's suffix may hold only letters, digits and underscores,
                           // so the extension is cut: "Kelvo.dll" gives "Kelvo". The stems must
                           // differ, as suffixes have to be unique.
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(PackageTest, InstallerIsPe32ForI386WithOnlySystemImports) {
  const PeDump dump = DumpPe(package_.setupExe);
  EXPECT_EQ(dump.format, "pei-i386");
  EXPECT_EQ(dump.magic, "010b") << "not PE32";
  EXPECT_THAT(ForeignImports(dump), IsEmpty());
}

TEST_F(PackageTest, ReadmeIsPlainAsciiWithCrLfLinesNamingTheVersion) {
  const std::string readme = ReadBytes(Unzipped("README.txt"));
  ASSERT_FALSE(readme.empty());
  // Plain ASCII reads the same in every code page; Notepad before Windows 10 wants CR LF.
  for (std::size_t i = 0; i < readme.size(); ++i) {
    // Where char is signed, a byte such as 0xE9 is negative and would pass as less than 0x80
    // without the cast.
    ASSERT_LT(static_cast<unsigned char>(readme[i]), 0x80) << "byte " << i;
    if (readme[i] == '\n') {
      // The index is tested before the neighbour is read, so an LF as the very first byte fails
      // without a read before the text; the CR check below does the same at the end.
      ASSERT_TRUE(i > 0 && readme[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (readme[i] == '\r') {
      ASSERT_TRUE(i + 1 < readme.size() && readme[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
  // The loop has shown that each CR belongs to a line end, so the text before the first one is the
  // whole first line: for version 1.2, "Ostrel 1.2".
  EXPECT_EQ(readme.substr(0, readme.find('\r')), "Ostrel " + package_.version);
  EXPECT_THAT(readme, ::testing::HasSubstr("Quick start"));
  EXPECT_THAT(readme, ::testing::HasSubstr("Script commands"));
}

TEST_F(PackageTest, ProgramAndInstallerCarryVersionDescriptionAndTheProgramsIcon) {
  const PeResources program = ReadPeResources(Unzipped("Ostrel.exe"));
  const PeResources installer = ReadPeResources(package_.setupExe);
  for (const auto* resources : {&program, &installer}) {
    EXPECT_EQ(VersionString(*resources, "ProductName"), "Ostrel");
    EXPECT_EQ(VersionString(*resources, "FileVersion"), package_.version);
    EXPECT_EQ(VersionString(*resources, "ProductVersion"), package_.version);
    EXPECT_THAT(VersionString(*resources, "FileDescription"), ::testing::StartsWith("Ostrel"));
  }
  // Both descriptions start with "Ostrel", so the loop above cannot tell them apart; this does.
  EXPECT_NE(VersionString(program, "FileDescription"), VersionString(installer, "FileDescription"))
      << "the installer describes itself as the installer";
  // Checked first, since two files without icons would also compare equal below.
  EXPECT_THAT(program.iconImages, Not(IsEmpty()));
  EXPECT_EQ(installer.iconImages, program.iconImages) << "the installer's icon is the program's";
  // Every size Windows picks from at 96 to 192 DPI, and Explorer's largest view.
  EXPECT_THAT(program.iconSizes, ::testing::ElementsAre(16, 20, 24, 32, 40, 48, 64, 256));
}

// What Explorer shows in a binary's properties, for each of the three: whose it is, under what
// name it shipped and its version.
class ZippedVersionTest : public PackageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ZippedVersionTest, CarriesTheVersionBlockWithItsOwnNameAndTheCompany) {
  const PeResources resources = ReadPeResources(Unzipped(GetParam()));
  // The left side is a std::string, so the texts are compared, not the pointers, and case counts:
  // "kelvo.dll" would fail for Kelvo.dll.
  EXPECT_EQ(VersionString(resources, "OriginalFilename"), GetParam());
  EXPECT_EQ(VersionString(resources, "CompanyName"), "The Ostrel developers");
  // Only the end is fixed; whatever stands before the holder's name is free to change.
  EXPECT_THAT(VersionString(resources, "LegalCopyright"), ::testing::EndsWith("the Ostrel developers"));
  EXPECT_EQ(VersionString(resources, "ProductName"), "Ostrel");
  EXPECT_EQ(VersionString(resources, "FileVersion"), package_.version);
  EXPECT_EQ(VersionString(resources, "ProductVersion"), package_.version);
  EXPECT_THAT(VersionString(resources, "FileDescription"), ::testing::StartsWith("Ostrel"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ZippedVersionTest,
                         ::testing::Values("Ostrel.exe", "Kelvo.dll", "parser.dll"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(PackageTest, TheProgramsManifestAsksToRunAsInvokedAndNamesTheSystemsItKnows) {
  // The manifest is kept in the file as its text.
  const std::string program = ReadBytes(Unzipped("Ostrel.exe"));
  // This is a plain search in the bytes of the exe, so attribute order, quotes and spacing must
  // match exactly; a manifest of the same meaning written differently fails.
  EXPECT_THAT(program, ::testing::HasSubstr("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"));
  // Each id has to appear in an element of its own, in any order. An id beyond these would go
  // unnoticed.
  for (const char* system : {"e2011457-1546-43c5-a5fe-008deee3d3f0", "35138b9a-5d96-4fbd-8e2d-a2440225f93a",
                             "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38", "1f676c76-80e1-4239-95bb-83d0f6d0da78",
                             "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"})
    EXPECT_THAT(program, ::testing::HasSubstr("<supportedOS Id=\"{" + std::string(system) + "}\"/>"));
}

}  // namespace
}  // namespace ostrel::e2e
