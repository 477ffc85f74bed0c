// The key-sequence translator as tables: each sequence and the events it sends, or where it goes wrong,
// on the fixed US keyboard.
#include "parser/key_sequence.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/fixed_keyboard.h"
#include "platform/winapi_numbers.h"
#include "script_notation.h"

namespace ostrel::parser {
namespace {

using winapi::VkBack;
using winapi::VkBrowserBack;
using winapi::VkBrowserForward;
using winapi::VkBrowserRefresh;
using winapi::VkDelete;
using winapi::VkDown;
using winapi::VkEnd;
using winapi::VkEscape;
using winapi::VkF1;
using winapi::VkF12;
using winapi::VkF24;
using winapi::VkF4;
using winapi::VkHome;
using winapi::VkInsert;
using winapi::VkLeft;
using winapi::VkMediaNextTrack;
using winapi::VkMediaPlayPause;
using winapi::VkMediaPrevTrack;
using winapi::VkMediaStop;
using winapi::VkNext;
using winapi::VkOemMinus;
using winapi::VkOemPlus;
using winapi::VkPrior;
using winapi::VkRight;
using winapi::VkSpace;
using winapi::VkTab;
using winapi::VkUp;
using winapi::VkVolumeDown;
using winapi::VkVolumeMute;
using winapi::VkVolumeUp;

constexpr NamedKey kEnter = EnterKey;
constexpr NamedKey kTab{VkTab, false};
constexpr NamedKey kVolumeUp{VkVolumeUp, true};
constexpr NamedKey kOemPlus{VkOemPlus, false};  // "=" and, with Shift, "+"
constexpr NamedKey kOemMinus{VkOemMinus, false};

struct SequenceCase {
  std::string name;
  std::string sequence;
  KeyEvents events;
};

void PrintTo(const SequenceCase& sequence, std::ostream* out) { *out << sequence.sequence; }

const std::vector<SequenceCase> kSequences = {
    {"CharactersAreTypedAsThemselves", "Best regards", Typed(u"Best regards")},
    {"TildeIsEnter", "ok~", Typed(u"ok") + Press(kEnter)},
    {"CtrlWIsAChord", "^w", Holding(ControlKey, Press(Vk('W')))},
    {"ModifiersGoDownInOrderAndUpInReverse", "^+t",
     Down(ControlKey) + Down(ShiftKey) + Press(Vk('T')) + Up(ShiftKey) + Up(ControlKey)},
    {"AltAndANamedKey", "%{F4}", Holding(AltKey, Press(Vk(VkF4)))},
    {"WinIsTheExtendedLeftWindowsKey", "#e", Holding(WinKey, Press(Vk('E')))},
    {"AModifierHoldsOnlyTheNextKey", "^ab", Holding(ControlKey, Press(Vk('A'))) + Typed(u"b")},
    {"AModifierHoldsAGroup", "+(ab)c", Holding(ShiftKey, Press(Vk('A')) + Press(Vk('B'))) + Typed(u"c")},
    {"AGroupWithoutModifierTypes", "(ab)", Typed(u"ab")},
    {"AModifierHeldByTheGroupIsNotPressedAgain", "^(a^b)", Holding(ControlKey, Press(Vk('A')) + Press(Vk('B')))},
    {"GroupsNest", "^(+(a)b)", Holding(ControlKey, Holding(ShiftKey, Press(Vk('A'))) + Press(Vk('B')))},
    {"AnUpperCaseLetterUnderAModifierAddsShift", "^W", Holding(ControlKey, Holding(ShiftKey, Press(Vk('W'))))},
    {"DigitsAreTheirOwnKeys", "^1", Holding(ControlKey, Press(Vk('1')))},
    {"PunctuationIsLookedUpOnTheLayout", "^-", Holding(ControlKey, Press(kOemMinus))},
    {"TheLayoutsShiftIsAdded", "^{+}", Holding(ControlKey, Holding(ShiftKey, Press(kOemPlus)))},
    {"AShiftAlreadyHeldIsNotPressedAgain", "+{+}", Holding(ShiftKey, Press(kOemPlus))},
    {"ABlankUnderAModifierIsTheSpaceBar", "^ a", Holding(ControlKey, Press(Vk(VkSpace))) + Typed(u"a")},
    {"NamedKeysRepeat", "{VOLUME_UP 5}", Press(kVolumeUp, 5)},
    {"CharactersRepeat", "{a 3}", Typed(u"aaa")},
    {"ARepeatOfAHundred", "{x 100}", Typed(std::u16string(100, u'x'))},
    {"BlanksBeforeTheCountDoNotCount", "{TAB   2}", Press(kTab, 2)},
    {"AModifierHoldsEveryRepeat", "^{TAB 3}", Holding(ControlKey, Press(kTab, 3))},
    {"KeyNamesInAnyCase", "{enter}{Tab}", Press(kEnter) + Press(kTab)},
    {"BracesHoldTheSpecialCharacters", "{+}{^}{%}{#}{{}{}}{(}{)}{~}{;}", Typed(u"+^%#{}()~;")},
    {"BracesHoldABlankAndAnyCharacter", "{ }{  2}{a}", Typed(u"   a")},
    {"BlanksInsideAreTyped", "a  b", Typed(u"a  b")},
    {"BlanksAtTheEndAreNot", "a b  \t", Typed(u"a b")},
    {"TheSequenceEndsAtASemicolon", "ab;cd", Typed(u"ab")},
    {"BlanksBeforeTheSemicolonAreNotTyped", "a ;b", Typed(u"a")},
    {"ASemicolonInBracesIsTyped", "{;} x{; 2};", Typed(u"; x;;")},
    {"LatinOneBytesAreTheirCharacters", "caf\xE9", Typed(u"caf\u00E9")},
    {"FunctionKeys", "{F1}{F12}{F24}",
     Press(Vk(VkF1)) + Press(Vk(VkF12)) + Press(Vk(VkF24))},
    {"EditingKeys", "{TAB}{ESC}{BACKSPACE}{ENTER}{SPACE}",
     Press(kTab) + Press(Vk(VkEscape)) + Press(Vk(VkBack)) + Press(kEnter) +
         Press(Vk(VkSpace))},
    {"SendKeysAliases", "{ESCAPE}{BS}{BKSP}{DELETE}{INSERT}",
     Press(Vk(VkEscape)) + Press(Vk(VkBack)) + Press(Vk(VkBack)) +
         Press({VkDelete, true}) + Press({VkInsert, true})},
    {"MovingKeysAreExtended", "{DEL}{INS}{HOME}{END}{PGUP}{PGDN}{UP}{DOWN}{LEFT}{RIGHT}",
     Press({VkDelete, true}) + Press({VkInsert, true}) + Press({VkHome, true}) +
         Press({VkEnd, true}) + Press({VkPrior, true}) + Press({VkNext, true}) +
         Press({VkUp, true}) + Press({VkDown, true}) + Press({VkLeft, true}) +
         Press({VkRight, true})},
    {"MediaKeys", "{VOLUME_DOWN}{VOLUME_MUTE}{MEDIA_NEXT}{MEDIA_PREV}{MEDIA_STOP}{MEDIA_PLAY_PAUSE}",
     Press({VkVolumeDown, true}) + Press({VkVolumeMute, true}) +
         Press({VkMediaNextTrack, true}) + Press({VkMediaPrevTrack, true}) +
         Press({VkMediaStop, true}) + Press({VkMediaPlayPause, true})},
    {"BrowserKeys", "{BROWSER_BACK}{BROWSER_FORWARD}{BROWSER_REFRESH}",
     Press({VkBrowserBack, true}) + Press({VkBrowserForward, true}) +
         Press({VkBrowserRefresh, true})},
};

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, SendsItsEvents) {
  const FixedKeyboard keyboard;
  const auto result = TranslateKeySequence(GetParam().sequence, 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(result)) << std::get<ParseError>(result).message;
  EXPECT_EQ(std::get<TranslatedKeys>(result).events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeySequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

const std::string kNoBrace = "\"{\" without \"}\"";
const std::string kCount = "a repeat count from 1 to 100";
const std::string kNoKey = "a modifier needs a key after it";

const std::vector<FaultCase> kFaults = {
    {"AModifierAtTheEnd", "ab^", 2, kNoKey},
    {"AModifierBeforeTrailingBlanks", "^  ", 0, kNoKey},
    {"AModifierBeforeTheSemicolon", "^+;x", 0, kNoKey},
    {"AModifierAtTheEndOfAGroup", "(a^)", 2, kNoKey},
    {"TheSameModifierTwice", "^%^a", 2, "the same modifier twice"},
    {"AnOpenGroup", "x(ab", 1, "\"(\" without \")\""},
    {"AGroupCutByTheSemicolon", "^(ab;)", 1, "\"(\" without \")\""},
    {"ACloseWithoutOpen", "ab)", 2, "\")\" without \"(\""},
    {"AnEmptyGroup", "a()", 1, "an empty group"},
    {"AnEmptyGroupUnderAModifier", "^(+())", 3, "an empty group"},
    {"AnOpenBrace", "a{ENTER", 1, kNoBrace},
    {"ABraceAtTheEnd", "a{", 1, kNoBrace},
    {"ABraceHoldingOnlyItsClose", "{}", 0, kNoBrace},
    {"AnUnknownName", "a{FOO}", 2, "unknown key name \"FOO\""},
    {"NoF25", "{F25}", 1, "unknown key name \"F25\""},
    {"NoF0", "{F0}", 1, "unknown key name \"F0\""},
    {"NoLeadingZeroInAFunctionKey", "{F01}", 1, "unknown key name \"F01\""},
    {"ACountOfZero", "{a 0}", 3, kCount},
    {"ACountOverAHundred", "{ENTER 101}", 7, kCount},
    {"AHugeCount", "{a 99999999999999999999}", 3, kCount},
    {"ACountThatIsNoNumber", "{a x}", 3, kCount},
    {"ABlankAfterTheCount", "{a 3 }", 3, kCount},
    {"ACountWithoutItsBrace", "{a 3", 0, kNoBrace},
    {"ACharacterWithoutAKeyUnderAModifier", "x^\xE9", 2, "no key types \"\xE9\" with a modifier"},
};

class KeySequenceFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(KeySequenceFaultTest, IsReportedWhereItIs) {
  const FixedKeyboard keyboard;
  const auto result = TranslateKeySequence(GetParam().text, 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(result));
  EXPECT_EQ(std::get<ParseError>(result), (ParseError{GetParam().position, GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(Faults, KeySequenceFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

TEST(KeySequenceEnd, IsTheSemicolonOrTheEndAndPositionsCountFromTheWholeText) {
  const FixedKeyboard keyboard;
  const std::string text = "keys a b ; keys {FOO}";
  const auto first = TranslateKeySequence(text, 5, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(first));
  EXPECT_EQ(std::get<TranslatedKeys>(first).end, 9u);
  const auto last = TranslateKeySequence(text, 16, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(last));
  EXPECT_EQ(std::get<ParseError>(last).position, 17u);
  const auto whole = TranslateKeySequence("ab  ", 0, keyboard);
  EXPECT_EQ(std::get<TranslatedKeys>(whole).end, 4u);
}

TEST(KeySequenceGroups, NestSixteenDeepAndNoDeeper) {
  const FixedKeyboard keyboard;
  const auto nested = [](int depth) { return std::string(depth, '(') + "a" + std::string(depth, ')'); };
  const auto deepest = TranslateKeySequence(nested(16), 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(deepest));
  EXPECT_EQ(std::get<TranslatedKeys>(deepest).events, Typed(u"a"));
  const auto deeper = TranslateKeySequence(nested(17), 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(deeper));
  EXPECT_EQ(std::get<ParseError>(deeper), (ParseError{16, "groups nested more than 16 deep"}));
}

// In a multi-byte code page the second byte of a character may be "}" or ";" or "{": it belongs
// to its character and has no meaning of its own.
TEST(KeySequenceMultiByte, TheSecondByteOfACharacterIsPartOfIt) {
  const FixedKeyboard keyboard(true);
  const auto typed = TranslateKeySequence("\x81}\x82;{\x83} 2}", 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(typed)) << std::get<ParseError>(typed).message;
  EXPECT_EQ(std::get<TranslatedKeys>(typed).events, Typed(u"\u817D\u823B\u837D\u837D"));
  const auto cut = TranslateKeySequence("ab\x81", 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(cut));
  EXPECT_EQ(std::get<ParseError>(cut), (ParseError{2, "not a character of the system's code page"}));
}

}  // namespace
}  // namespace ostrel::parser
