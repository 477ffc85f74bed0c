/*
 * Pins down how the settings file is read, changed and replaced. A store collects writes and
 * deletes, shows them to its own reads, and puts them in the file together when it is closed or
 * freed; if a write cannot be put there, StoreError is raised and the changes are dropped. Changes
 * are applied to the file as it is at that moment, so several stores can work on it in turn. The
 * replacement goes through Gesture.ini.tmp beside the file, which is why tests block that name
 * with a folder or count the folder's entries.
 */
#include "model/gesture_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/temp_directory.h"

namespace ostrel::model {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

class GestureStoreTest : public ::testing::Test {
 protected:
  // Returned by value, so Store().WriteString(...) works on a temporary that is freed, and so
  // written out, at the end of the statement.
  GestureStore Store(std::string name = ".\\Gesture.ini") { return GestureStore(std::move(name), directory.Path()); }
  TempDirectory directory;
};

// Blanks around key and value are dropped, then one pair of matching quotes, so ' inner ' keeps
// its blanks, ""x"" gives "x" and a lone quote stays. Sections and keys match without regard to
// case for ASCII letters alone: the key byte C0 is not found as E0. A section that appears twice
// is read as one.
TEST_F(GestureStoreTest, ReadsValuesAsTheProfileFunctionsDo) {
  WriteBytes(directory.Store(),
             "[Main]\r\n"
             "plain=abc\r\n"
             "  blanks \t=  \t x y \t \r\n"
             "double=\"quoted\"\r\n"
             "single=' inner '\r\n"
             "mixed=\"abc'\r\n"
             "lone=\"\r\n"
             "pair=\"\"\r\n"
             "nested=\"\"x\"\"\r\n"
             "blankquoted= \"a\" \r\n"
             "empty=\r\n"
             "equals=a=b\r\n"
             "A3=upper\r\n"
             "\xC0=cyrillic upper\r\n"
             "[mAIN]\r\n"
             "later=second part of the section\r\n"
             "[Other]\r\n"
             "elsewhere=1\r\n");
  auto store = Store();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain", "abc"},        {"BLANKS", "x y"},      {"double", "quoted"},  {"single", " inner "},
      {"mixed", "\"abc'"},     {"lone", "\""},         {"pair", ""},          {"nested", "\"x\""},
      {"blankquoted", "a"},    {"empty", ""},          {"equals", "a=b"},     {"a3", "upper"},
      {"\xE0", "<default>"},   {"later", "second part of the section"},      {"elsewhere", "<default>"},
      {"missing", "<default>"},
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(store.ReadString("main", key, "<default>"), value) << key;
  EXPECT_EQ(store.ReadString("Other", "elsewhere", ""), "1");
  EXPECT_EQ(store.ReadString("Nowhere", "plain", "<default>"), "<default>");
}

TEST_F(GestureStoreTest, MissingFileGivesDefaultsAndIsNotCreatedByReads) {
  auto store = Store();
  EXPECT_EQ(store.ReadString("Main", "Language", "English"), "English");
  EXPECT_EQ(store.ReadInteger("Main", "MB", 0), 0);
  EXPECT_FALSE(store.ReadBool("Main", "UM", false));
  EXPECT_FALSE(store.ValueExists("Main", "Num"));
  store.DeleteKey("Main", "Num");
  EXPECT_FALSE(std::filesystem::exists(directory.Store()));
}

// The quotes go before the cut: cutting first would leave the opening quote and 2046 letters.
TEST_F(GestureStoreTest, ReadsAtMost2047Characters) {
  const std::string longValue(3000, 'v');
  WriteBytes(directory.Store(), "[Main]\r\nlong=\"" + longValue + "\"\r\n");
  EXPECT_EQ(Store().ReadString("Main", "long", ""), std::string(MaxReadLength, 'v'));
}

// A value that would not read back as written: a line break or a NUL would end or cut its line
// (the rest a line, or a section, of its own), and a longer one reads back cut.
struct RefusedValueCase {
  std::string name;
  std::string value;
  bool refused;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RefusedValueCase& c, std::ostream* out) { *out << c.name; }

class EveryValue : public GestureStoreTest, public ::testing::WithParamInterface<RefusedValueCase> {};

TEST_P(EveryValue, IsWrittenOnlyWhenAReadGivesItBack) {
  const std::string before = "[Main]\r\nNum=1\r\na0=old\r\n";
  WriteBytes(directory.Store(), before);
  const RefusedValueCase& c = GetParam();
  // The store lives inside the lambda, so leaving it puts an accepted value in the file before the
  // read below opens it.
  auto write = [&] {
    auto store = Store();
    store.WriteString("Main", "a0", c.value);
  };
  if (!c.refused) {
    write();
    EXPECT_EQ(Store().ReadString("Main", "a0", "<missing>"), c.value);
    return;
  }
  try {
    write();
    ADD_FAILURE() << "written";
  } catch (const StoreError& error) {
    // Only the start is fixed: a refused value adds a line after the usual message, which a failed
    // replacement does not.
    EXPECT_THAT(error.what(), ::testing::StartsWith("Unable to write to .\\Gesture.ini\r\n"));
  }
  EXPECT_EQ(ReadBytes(directory.Store()), before) << "nothing written";
  // Nothing of the handler is kept: a write collected before the refused one goes too.
  try {
    // Num would be written as 2 if the store kept its pending changes while the exception passes
    // through it.
    auto store = Store();
    store.WriteString("Main", "Num", "2");
    store.WriteString("Main", "a0", c.value);
  } catch (const StoreError&) {
  }
  EXPECT_EQ(ReadBytes(directory.Store()), before);
}

INSTANTIATE_TEST_SUITE_P(
    GestureStore, EveryValue,
    ::testing::Values(
        RefusedValueCase{"CrLfThatWouldAddASection", "cmd\r\n[Messages]\r\nNumOfMessages=0", true},
        RefusedValueCase{"LoneLf", "a\nb", true},
        RefusedValueCase{"LoneCr", "a\rb", true},
        RefusedValueCase{"Nul", std::string("a\0b", 3), true},
        RefusedValueCase{"OneTooLong", std::string(MaxReadLength + 1, 'x'), true},
        RefusedValueCase{"AsLongAsAReadGives", std::string(MaxReadLength, 'x'), false},
        RefusedValueCase{"TabsAndCyrillic", "a\tb \xC7\xE0\xEC", false},
        RefusedValueCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<RefusedValueCase>& info) { return info.param.name; });

// The default of -99 marks text that is no number. Decimal takes a sign and must fit 32 bits, so
// 2147483648 fails; hex after 0x or $ takes no sign but may use all 32 bits, so 0xFFFFFFFF reads
// as -1. Outer blanks and quotes are gone before the number is looked at.
TEST_F(GestureStoreTest, WholeNumberReads) {
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {"42", 42},           {"-12", -12},          {"+7", 7},             {"007", 7},
      {" 42 ", 42},         {"\"5\"", 5},          {"0x1F", 31},          {"0X1f", 31},
      {"$10", 16},          {"0xFFFFFFFF", -1},    {"0x80000000", INT_MIN}, {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN}, {"2147483648", -99}, {"0x100000000", -99}, {"0x", -99},
      {"0x-1", -99},        {"$", -99},            {"-$10", -99},         {"12a", -99},
      {"1 2", -99},         {"", -99},             {"-", -99},            {"0xG", -99},
      {"3.5", -99},
  };
  auto store = Store();
  for (const auto& [text, value] : cases) {
    store.WriteString("Main", "n", text);
    EXPECT_EQ(store.ReadInteger("Main", "n", -99), value) << "'" << text << "'";
  }
  EXPECT_EQ(store.ReadInteger("Main", "absent", 17), 17);
}

TEST_F(GestureStoreTest, FlagReads) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"0", false}, {"1", true}, {"2", true}, {"-1", true}, {"0x2", true}, {"0x0", false}, {"yes", true},
  };
  auto store = Store();
  for (const auto& [text, flag] : cases) {
    store.WriteString("Main", "f", text);
    EXPECT_EQ(store.ReadBool("Main", "f", true), flag) << text;
  }
  EXPECT_FALSE(store.ReadBool("Main", "absent", false));
  EXPECT_TRUE(store.ReadBool("Main", "absent", true));
}

// The file mixes LF and CRLF endings and has a last line without one; the rewrite gives each line
// CRLF. New keys go after num=1, ahead of the junk line, in the order written.
TEST_F(GestureStoreTest, WritesKeepEveryOtherLineAndEndLinesWithCrLf) {
  WriteBytes(directory.Store(),
             "; kept comment\n"
             "[Messages]\r\n"
             "NumOfMessages=1\r\n"
             "1=label,,script\r\n"
             "\r\n"
             "[main]\r\n"
             "unknown = stays \r\n"
             "num=1\r\n"
             "junk line without equals\r\n"
             "\r\n"
             "[Tail]\r\n"
             "x=y");
  auto store = Store();
  store.WriteInteger("Main", "Num", 2);       // replaced where it stands, the file's spelling kept
  store.WriteString("MAIN", "a1", "cmd");     // added after the section's last key
  store.WriteBool("Main", "UM", true);
  store.WriteString("Fresh", "k", "v");       // a new section at the end
  store.Close();
  EXPECT_EQ(ReadBytes(directory.Store()),
            "; kept comment\r\n"
            "[Messages]\r\n"
            "NumOfMessages=1\r\n"
            "1=label,,script\r\n"
            "\r\n"
            "[main]\r\n"
            "unknown = stays \r\n"
            "num=2\r\n"
            "a1=cmd\r\n"
            "UM=1\r\n"
            "junk line without equals\r\n"
            "\r\n"
            "[Tail]\r\n"
            "x=y\r\n"
            "[Fresh]\r\n"
            "k=v\r\n");
  // A closed store can be used again: later changes are collected afresh.
  store.WriteBool("Main", "UM", false);
  EXPECT_EQ(store.ReadString("Main", "UM", ""), "0");
  EXPECT_FALSE(store.ReadBool("Main", "UM", true));
}

TEST_F(GestureStoreTest, WriteCreatesTheFileAndTheSection) {
  Store().WriteInteger("Main", "Num", -5);
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\nNum=-5\r\n");
}

TEST_F(GestureStoreTest, KeyExistsWhateverItsValue) {
  WriteBytes(directory.Store(), "[Main]\r\nempty=\r\nfull=1\r\n[Other]\r\nelse=1\r\n");
  auto store = Store();
  EXPECT_TRUE(store.ValueExists("Main", "empty"));
  EXPECT_TRUE(store.ValueExists("MAIN", "FULL"));
  EXPECT_FALSE(store.ValueExists("Main", "else"));
  EXPECT_FALSE(store.ValueExists("Main", "missing"));
}

// Both spellings in both [Main] sections go; were one left, the key would still be found. The
// emptied section keeps its header.
TEST_F(GestureStoreTest, DeleteRemovesTheKeyAndLeavesAMissingKeyAlone) {
  WriteBytes(directory.Store(), "[Main]\r\nA1=x\r\nkeep=1\r\n[Main]\r\na1=duplicate\r\n");
  auto store = Store();
  store.DeleteKey("Main", "a1");
  EXPECT_FALSE(store.ValueExists("Main", "a1"));
  store.Close();
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\nkeep=1\r\n[Main]\r\n");
  // With LF endings in the file, a needless rewrite would show as CRLF.
  WriteBytes(directory.Store(), "[Main]\nkeep=1\n");
  store.DeleteKey("Main", "missing");
  store.Close();
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\nkeep=1\n");  // not rewritten
}

TEST_F(GestureStoreTest, EverySpellingReachesTheOneFile) {
  Store(".\\Gesture.ini").WriteString("Main", "one", "1");
  Store(".\\gesture.ini").WriteString("Main", "two", "2");
  Store("Gesture.ini").WriteString("Main", "three", "3");
  Store("GESTURE.INI").WriteString("Main", "four", "4");
  Store("./gesture.INI").WriteString("Main", "five", "5");
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\none=1\r\ntwo=2\r\nthree=3\r\nfour=4\r\nfive=5\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
  EXPECT_THROW(Store("Gestures.ini"), std::invalid_argument);
  EXPECT_THROW(Store("C:\\Other\\Gesture.ini"), std::invalid_argument);
  EXPECT_THROW(Store("..\\Gesture.ini"), std::invalid_argument);
}

TEST_F(GestureStoreTest, RefusedWriteRaisesWithTheNameAsSpelledAndKeepsTheFile) {
  const std::string original = "[Main]\r\nNum=3\r\n";
  WriteBytes(directory.Store(), original);
  // A folder under the temporary file's name keeps the store from creating it, so the replacement
  // fails.
  std::filesystem::create_directory(directory.Path() / "Gesture.ini.tmp");
  try {
    // The error comes as the temporary store is freed, so the destructor itself throws.
    Store(".\\gesture.ini").WriteString("Main", "Num", "4");
    FAIL() << "no error raised";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\gesture.ini");
  }
  // A failed delete on its own is silent, unlike a failed write, yet it too leaves the key in
  // place.
  EXPECT_NO_THROW(Store().DeleteKey("Main", "Num"));
  EXPECT_EQ(ReadBytes(directory.Store()), original);
  EXPECT_EQ(Store().ReadInteger("Main", "Num", 0), 3);
}

// A file the store must not replace: refused with the message of a refused write, left as it was.
struct UntouchableCase {
  std::string name;
  std::string bytes;
  std::filesystem::perms permissions;
};
void PrintTo(const UntouchableCase& c, std::ostream* out) { *out << c.name; }

class UntouchableFile : public GestureStoreTest, public ::testing::WithParamInterface<UntouchableCase> {};

TEST_P(UntouchableFile, IsNeverReplaced) {
  WriteBytes(directory.Store(), GetParam().bytes);
  // On POSIX, replacing a file by renaming depends on the folder's permissions, so the read-only
  // mark on the file would not stop it by itself.
  std::filesystem::permissions(directory.Store(), GetParam().permissions);
  auto store = Store();
  store.WriteString("Main", "Num", "1");
  store.DeleteKey("Main", "x");
  try {
    store.Close();
    FAIL() << "the write was not refused";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Unable to write to .\\Gesture.ini");
  }
  EXPECT_EQ(ReadBytes(directory.Store()), GetParam().bytes);
  EXPECT_EQ(std::filesystem::status(directory.Store()).permissions(), GetParam().permissions);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
// The UTF-16 cases are writable, so it is their content that leads to the refusal.
constexpr auto kWritable = kReadOnly | std::filesystem::perms::owner_write;

// The lengths are given because the texts contain NULs: 2 bytes of mark and 5 characters of 2
// bytes make 12.
INSTANTIATE_TEST_SUITE_P(
    GestureStore, UntouchableFile,
    ::testing::Values(UntouchableCase{"MarkedReadOnly", "[Main]\r\nNum=3\r\n", kReadOnly},
                      UntouchableCase{"Utf16LittleEndian", std::string("\xFF\xFE[\0M\0]\0\r\0\n\0", 12), kWritable},
                      UntouchableCase{"Utf16BigEndian", std::string("\xFE\xFF\0[\0M\0]", 8), kWritable}),
    [](const ::testing::TestParamInfo<UntouchableCase>& info) { return info.param.name; });

// A file too large to hold: a link to an endless device, or one past the size limit. It reads as
// empty and is never replaced, like an unreadable one, and no memory runs out on the way.
TEST_F(GestureStoreTest, AFileTooLargeToHoldReadsAsEmptyAndIsNeverReplaced) {
  const std::filesystem::path huge = directory.Path() / "huge.ini";
  WriteBytes(huge, "[Main]\r\nNum=3\r\n");
  std::filesystem::resize_file(huge, MaxProfileFileSize + 1);  // sparse: no disk taken
  // The first target has a size over the limit; /dev/zero never ends, so a read has to stop by its
  // own count and not rely on the reported size.
  for (const std::filesystem::path& target : {huge, std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(target.string());
    std::filesystem::remove(directory.Store());
    std::filesystem::create_symlink(target, directory.Store());
    auto store = Store();
    EXPECT_EQ(store.ReadInteger("Main", "Num", -1), -1);
    EXPECT_FALSE(store.ValueExists("Main", "Num"));
    store.WriteString("Main", "Num", "1");
    try {
      store.Close();
      ADD_FAILURE() << "the write was not refused";
    } catch (const StoreError& error) {
      EXPECT_STREQ(error.what(), "Unable to write to .\\Gesture.ini");
    }
    // A rename onto the path would put a plain file where the link was.
    EXPECT_TRUE(std::filesystem::is_symlink(directory.Store()));
  }
  EXPECT_EQ(std::filesystem::file_size(huge), MaxProfileFileSize + 1);
}

TEST_F(GestureStoreTest, AUtf16FileReadsAsEmpty) {
  const std::string wide("\xFF\xFE[\0M\0a\0i\0n\0]\0\r\0\n\0N\0u\0m\0=\0\x33\0", 26);
  WriteBytes(directory.Store(), wide);
  EXPECT_EQ(Store().ReadInteger("Main", "Num", -1), -1);
  EXPECT_FALSE(Store().ValueExists("Main", "Num"));
}

// The three bytes of the UTF-8 mark stand before the first "["; taken as part of the line, they
// would hide [Main], and a write would add a second one.
TEST_F(GestureStoreTest, AUtf8MarkHidesNoSectionAndIsKept) {
  WriteBytes(directory.Store(), "\xEF\xBB\xBF[Main]\r\nNum=2\r\n[Messages]\r\nNumOfMessages=0\r\n");
  EXPECT_EQ(Store().ReadInteger("Main", "Num", 0), 2);
  Store().WriteInteger("Main", "Num", 3);
  EXPECT_EQ(ReadBytes(directory.Store()), "\xEF\xBB\xBF[Main]\r\nNum=3\r\n[Messages]\r\nNumOfMessages=0\r\n");
}

// An unclosed header is passed over as a junk line, so the section before it goes on.
TEST_F(GestureStoreTest, ALineWithoutTheClosingBracketOpensNoSection) {
  WriteBytes(directory.Store(), "[Main\r\nNum=7\r\n[Main]\r\nMB=2\r\n[Messages\r\nUM=1\r\n[Messages]\r\n1=a\r\n");
  auto store = Store();
  EXPECT_FALSE(store.ValueExists("Main", "Num")) << "a key before the first section belongs to none";
  EXPECT_EQ(store.ReadInteger("Main", "MB", 0), 2);
  EXPECT_TRUE(store.ValueExists("Main", "UM")) << "after \"[Messages\" the keys are still Main's";
  EXPECT_FALSE(store.ValueExists("Messages", "UM"));
  EXPECT_EQ(store.ReadString("Messages", "1", ""), "a");
}

TEST_F(GestureStoreTest, AHandlersChangesReachTheFileTogetherWhenItFreesTheStore) {
  const std::string original = "; hand\r\n[Main]\r\nNum=2\r\n1=0\r\n2=90\r\n";
  WriteBytes(directory.Store(), original);
  {
    auto store = Store();
    store.WriteString("Main", "1", "90");
    store.DeleteKey("Main", "2");
    store.WriteInteger("Main", "Num", 1);
    // Reads in the handler see its own changes; the file does not, yet.
    EXPECT_EQ(store.ReadString("Main", "1", ""), "90");
    EXPECT_FALSE(store.ValueExists("Main", "2"));
    EXPECT_EQ(store.NumberedKeys("Main", 5), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(ReadBytes(directory.Store()), original);
    EXPECT_EQ(Store().ReadInteger("Main", "Num", 0), 2);
  }
  EXPECT_EQ(ReadBytes(directory.Store()), "; hand\r\n[Main]\r\nNum=1\r\n1=90\r\n");
}

TEST_F(GestureStoreTest, AHandlerNestedInsideAnotherKeepsItsChanges) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=1\r\n");
  // The outer change is made before the inner store writes, and the outer store closes after it.
  // Had the outer one kept a copy of the file from its start, its Close would wipe out UM=1. UM
  // comes first because it reached the file first.
  auto outer = Store();
  outer.WriteString("Main", "x2", "50");
  // A handler that runs while the outer one pumps writes and frees its own store.
  Store().WriteString("Main", "UM", "1");
  outer.Close();
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\nNum=1\r\nUM=1\r\nx2=50\r\n");
}

TEST_F(GestureStoreTest, AHandlerThatStopsOnAnErrorChangesNothing) {
  const std::string original = "[Main]\r\nNum=1\r\n";
  WriteBytes(directory.Store(), original);
  try {
    auto store = Store();
    store.WriteInteger("Main", "Num", 2);
    // The store is freed while the exception passes: its destructor has to drop the changes
    // quietly, since an error thrown from it during unwinding would end the program.
    throw std::runtime_error("the handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ReadBytes(directory.Store()), original);
}

TEST_F(GestureStoreTest, ARefusedReplaceIsReportedOnceAndDropsTheChanges) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=1\r\n");
  std::filesystem::create_directory(directory.Path() / "Gesture.ini.tmp");
  auto store = Store();
  // Fifty collected writes lead to a single attempt, hence one error. The failed Close empties the
  // collection, so the second one has nothing to do and k1 reads as absent.
  for (int key = 0; key < 50; ++key) store.WriteInteger("Main", "k" + std::to_string(key), key);
  EXPECT_THROW(store.Close(), StoreError);
  EXPECT_NO_THROW(store.Close()) << "nothing is left to put in the file";
  EXPECT_FALSE(store.ValueExists("Main", "k1"));
}

TEST_F(GestureStoreTest, ATemporaryFileThatAKillLeftIsReplacedByTheNextWrite) {
  WriteBytes(directory.Store(), "[Main]\r\nNum=1\r\n");
  // The torn file holds Num=9, which would show if it were read or merged; the next write
  // overwrites it and moves it into place.
  WriteBytes(directory.Path() / "Gesture.ini.tmp", "[Main]\r\nNum=9\r\ntorn");
  EXPECT_EQ(Store().ReadInteger("Main", "Num", 0), 1) << "the temporary file is no store";
  Store().WriteInteger("Main", "MB", 2);
  EXPECT_EQ(ReadBytes(directory.Store()), "[Main]\r\nNum=1\r\nMB=2\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(GestureStoreTest, RefusedWriteInAMissingFolder) {
  GestureStore store(".\\Gesture.ini", directory.Path() / "no such folder");
  // Opening a store in a missing folder and collecting a write both succeed; the error waits for
  // Close.
  store.WriteString("Main", "Num", "1");
  EXPECT_THROW(store.Close(), StoreError);
  EXPECT_EQ(store.ReadString("Main", "Num", "none"), "none") << "the refused change is dropped";
}

TEST_F(GestureStoreTest, OneStoreObjectSeesChangesMadeBehindIt) {
  auto store = Store();
  store.WriteString("Main", "k", "first");
  EXPECT_EQ(store.ReadString("Main", "k", ""), "first");
  store.Close();
  // The same size, rewritten in place right after the write.
  WriteBytes(directory.Store(), "[Main]\r\nk=other\r\n");
  // "first" and "other" have five letters each, so neither the size nor a coarse time stamp would
  // reveal the change; a store that kept the contents on those grounds would still answer "first".
  EXPECT_EQ(store.ReadString("Main", "k", ""), "other");
  Store().WriteString("Main", "k", "third");
  EXPECT_EQ(store.ReadString("Main", "k", ""), "third");
  std::filesystem::remove(directory.Store());
  EXPECT_EQ(store.ReadString("Main", "k", "gone"), "gone");
}

// The list is sorted, holds 3 once although it appears twice, and leaves out 01 and +2, which are
// not the plain spelling of a number. 7 is over the limit of 5 in the first call and inside it in
// the second.
TEST_F(GestureStoreTest, NumberedKeysAreTheCanonicalDecimalKeysUpToTheLast) {
  WriteBytes(directory.Store(), "[Messages]\r\n3=c\r\n1=a\r\n01=zero\r\n+2=plus\r\n2000000000=far\r\n7=over\r\nx=y\r\n3=again\r\n");
  EXPECT_EQ(Store().NumberedKeys("Messages", 5), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(Store().NumberedKeys("Messages", INT_MAX), (std::vector<std::int32_t>{1, 3, 7, 2000000000}));
}

}  // namespace
}  // namespace ostrel::model
