// The keys left down when the system takes only the first events of a statement, for every
// place the statement can be cut.
#include "parser/key_releases.h"

#include <gtest/gtest.h>

#include "script_notation.h"

namespace ostrel::parser {
namespace {

struct CutCase {
  std::size_t sent;
  KeyEvents releases;
};

// ^+t: Ctrl down, Shift down, T down, T up, Shift up, Ctrl up.
const KeyEvents kChord = Down(ControlKey) + Down(ShiftKey) + Press(Vk('T')) + Up(ShiftKey) + Up(ControlKey);

class KeyReleasesTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(KeyReleasesTest, AreTheKeysLeftDownLastPressedFirst) {
  const std::span<const KeyEvent> sent = std::span(kChord).first(GetParam().sent);
  EXPECT_EQ(ReleasesOfKeysLeftDown(sent), GetParam().releases);
}

INSTANTIATE_TEST_SUITE_P(CutsOfAChord, KeyReleasesTest,
                         ::testing::Values(CutCase{0, {}}, CutCase{1, Up(ControlKey)},
                                           CutCase{2, Up(ShiftKey) + Up(ControlKey)},
                                           CutCase{3, Up(Vk('T')) + Up(ShiftKey) + Up(ControlKey)},
                                           CutCase{4, Up(ShiftKey) + Up(ControlKey)}, CutCase{5, Up(ControlKey)},
                                           CutCase{6, {}}));

TEST(KeyReleases, ATypedCharacterCutBetweenItsDownAndUpGoesUp) {
  const KeyEvents typed = Typed(u"ab");
  EXPECT_EQ(ReleasesOfKeysLeftDown(std::span(typed).first(3)), KeyEvents{(KeyEvent{KeyEvent::Kind::Unicode, u'b', false, true})});
  // The same code as a virtual key and as a typed character are different keys.
  const KeyEvents mixed = Down(Vk('a')) + Typed(u"a");
  EXPECT_EQ(ReleasesOfKeysLeftDown(mixed), Up(Vk('a')));
}

}  // namespace
}  // namespace ostrel::parser
