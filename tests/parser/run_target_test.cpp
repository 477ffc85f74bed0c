// What a run statement's target is: only a relative path and a bare name are made full before
// they are started; an address and a full path go to the shell as written.
#include "parser/run_target.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/fixed_keyboard.h"

namespace ostrel::parser {
namespace {

struct TargetCase {
  std::string target;
  TargetKind kind;
};

void PrintTo(const TargetCase& target, std::ostream* out) { *out << target.target; }

const std::vector<TargetCase> kTargets = {
    {"http://example.com/a\\b", TargetKind::Address},
    {"mailto:someone@example.com", TargetKind::Address},
    {"shell:startup", TargetKind::Address},
    {"ms-settings:display", TargetKind::Address},
    {"C:\\Tools\\app.exe", TargetKind::FullPath},
    {"c:/tools/app.exe", TargetKind::FullPath},
    {"\\\\server\\share\\x.cmd", TargetKind::FullPath},
    {"tools\\rel.cmd", TargetKind::RelativePath},
    {".\\x.cmd", TargetKind::RelativePath},
    {"..\\x.exe", TargetKind::RelativePath},
    {"tools/rel.cmd", TargetKind::RelativePath},
    {"\\x.cmd", TargetKind::RelativePath},
    {"C:x.cmd", TargetKind::RelativePath},
    {"notepad.exe", TargetKind::BareName},
    {"notes.txt", TargetKind::BareName},
};

class RunTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(RunTargetTest, IsOfItsKind) {
  const FixedKeyboard keyboard;
  EXPECT_EQ(KindOfTarget(GetParam().target, keyboard), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Targets, RunTargetTest, ::testing::ValuesIn(kTargets));

// In a multi-byte code page a backslash's byte can be the second half of a character.
TEST(RunTargetMultiByte, ABackslashByteInsideACharacterIsNoFolder) {
  const FixedKeyboard keyboard(true);
  EXPECT_EQ(KindOfTarget("\x81\\x.exe", keyboard), TargetKind::BareName);
  EXPECT_EQ(KindOfTarget("\x81\\\\x.exe", keyboard), TargetKind::RelativePath);
  EXPECT_EQ(DirectoryOf("C:\\\x81\\\\x.exe", keyboard), "C:\\\x81\\\\");
}

}  // namespace
}  // namespace ostrel::parser
