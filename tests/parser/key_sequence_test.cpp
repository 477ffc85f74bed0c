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
using winapi::VkOem1;
using winapi::VkOem3;
using winapi::VkOem4;
using winapi::VkOem6;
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

// Runs key sequences through TranslateKeySequence and compares the key events, the end offset or
// the ParseError that come back. Expected events are built with the helpers of script_notation.h,
// and their order matters: a modifier's down comes before the keys it holds and its up after them.
// Two tables cover good and faulty sequences on the plain FixedKeyboard, each row starting at
// offset 0. The tests after them cover what a table row can't show: other start offsets, the
// nesting limit, two-byte characters and a layout with AltGr, dead keys and Caps Lock.
constexpr NamedKey kEnter = EnterKey;
constexpr NamedKey kTab{VkTab, false};
// The second value is the extended flag. It is part of the compared event, so a key with the right
// code but the wrong flag fails its row.
constexpr NamedKey kVolumeUp{VkVolumeUp, true};
constexpr NamedKey kOemPlus{VkOemPlus, false};  // "=" and, with Shift, "+"
constexpr NamedKey kOemMinus{VkOemMinus, false};
constexpr NamedKey kOemSemicolon{VkOem1, false};

struct SequenceCase {
  // Used as the test's name suffix: unique within the table, with letters, digits or underscores
  // only.
  std::string name;
  std::string sequence;
  KeyEvents events;
};

// Lets a failing row show its sequence, found by GoogleTest through argument-dependent lookup.
void PrintTo(const SequenceCase& sequence, std::ostream* out) { *out << sequence.sequence; }

// Shift is added only where it isn't already held: "^W" gives Ctrl down, Shift down, W down, W up,
// Shift up, Ctrl up, while "+{+}" presses Shift once. A repeat stays inside one Shift, so "{A 2}"
// is Shift down, A twice, Shift up. In "{  2}" the first blank is the character and the second
// separates the count, so together with "{ }" and "{a}" the row types three blanks and an a. The
// literal "a\xE9" "b" is split because b is a hex digit and would be read into the escape.
const std::vector<SequenceCase> kSequences = {
    {"CharactersAreTypedByTheirKeys", "Best regards", Keyed("Best regards")},
    {"ACharacterWithoutAKeyIsTypedAsItself", "a\xE9" "b", Keyed("a") + Typed(u"\u00E9") + Keyed("b")},
    {"TildeIsEnter", "ok~", Keyed("ok") + Press(kEnter)},
    {"CtrlWIsAChord", "^w", Holding(ControlKey, Press(Vk('W')))},
    {"ModifiersGoDownInOrderAndUpInReverse", "^+t",
     Down(ControlKey) + Down(ShiftKey) + Press(Vk('T')) + Up(ShiftKey) + Up(ControlKey)},
    {"AltAndANamedKey", "%{F4}", Holding(AltKey, Press(Vk(VkF4)))},
    {"WinIsTheExtendedLeftWindowsKey", "#e", Holding(WinKey, Press(Vk('E')))},
    {"AModifierHoldsOnlyTheNextKey", "^ab", Holding(ControlKey, Press(Vk('A'))) + Keyed("b")},
    {"AModifierHoldsAGroup", "+(ab)c", Holding(ShiftKey, Press(Vk('A')) + Press(Vk('B'))) + Keyed("c")},
    {"AGroupWithoutModifierTypes", "(ab)", Keyed("ab")},
    {"AModifierHeldByTheGroupIsNotPressedAgain", "^(a^b)", Holding(ControlKey, Press(Vk('A')) + Press(Vk('B')))},
    {"GroupsNest", "^(+(a)b)", Holding(ControlKey, Holding(ShiftKey, Press(Vk('A'))) + Press(Vk('B')))},
    {"AnUpperCaseLetterUnderAModifierAddsShift", "^W", Holding(ControlKey, Holding(ShiftKey, Press(Vk('W'))))},
    {"DigitsAreTheirOwnKeys", "^1", Holding(ControlKey, Press(Vk('1')))},
    {"PunctuationIsLookedUpOnTheLayout", "^-", Holding(ControlKey, Press(kOemMinus))},
    {"TheLayoutsShiftIsAdded", "^{+}", Holding(ControlKey, Holding(ShiftKey, Press(kOemPlus)))},
    {"AShiftAlreadyHeldIsNotPressedAgain", "+{+}", Holding(ShiftKey, Press(kOemPlus))},
    {"ABlankUnderAModifierIsTheSpaceBar", "^ a", Holding(ControlKey, Press(Vk(VkSpace))) + Keyed("a")},
    {"NamedKeysRepeat", "{VOLUME_UP 5}", Press(kVolumeUp, 5)},
    {"CharactersRepeat", "{a 3}", Keyed("aaa")},
    {"AShiftedCharacterRepeatsUnderOneShift", "{A 2}", Holding(ShiftKey, Press(Vk('A'), 2))},
    {"ARepeatOfAHundred", "{x 100}", Press(Vk('X'), 100)},
    {"BlanksBeforeTheCountDoNotCount", "{TAB   2}", Press(kTab, 2)},
    {"AModifierHoldsEveryRepeat", "^{TAB 3}", Holding(ControlKey, Press(kTab, 3))},
    {"KeyNamesInAnyCase", "{enter}{Tab}", Press(kEnter) + Press(kTab)},
    {"BracesHoldTheSpecialCharacters", "{+}{^}{%}{#}{{}{}}{(}{)}{~}{;}",
     Holding(ShiftKey, Press(kOemPlus)) + Holding(ShiftKey, Press(Vk('6'))) + Holding(ShiftKey, Press(Vk('5'))) +
         Holding(ShiftKey, Press(Vk('3'))) + Holding(ShiftKey, Press(Vk(VkOem4))) + Holding(ShiftKey, Press(Vk(VkOem6))) +
         Holding(ShiftKey, Press(Vk('9'))) + Holding(ShiftKey, Press(Vk('0'))) + Holding(ShiftKey, Press(Vk(VkOem3))) +
         Press(kOemSemicolon)},
    {"BracesHoldABlankAndAnyCharacter", "{ }{  2}{a}", Keyed("   a")},
    {"BlanksInsideAreTyped", "a  b", Keyed("a  b")},
    {"BlanksAtTheEndAreNot", "a b  \t", Keyed("a b")},
    {"TheSequenceEndsAtASemicolon", "ab;cd", Keyed("ab")},
    {"BlanksBeforeTheSemicolonAreNotTyped", "a ;b", Keyed("a")},
    {"ASemicolonInBracesIsTyped", "{;} x{; 2};", Press(kOemSemicolon) + Keyed(" x") + Press(kOemSemicolon, 2)},
    {"LatinOneBytesAreTheirCharacters", "caf\xE9", Keyed("caf") + Typed(u"\u00E9")},
    {"FunctionKeys", "{F1}{F12}{F24}", Press(Vk(VkF1)) + Press(Vk(VkF12)) + Press(Vk(VkF24))},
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
     Press({VkBrowserBack, true}) + Press({VkBrowserForward, true}) + Press({VkBrowserRefresh, true})},
    {"LockAndSystemKeys", "{BREAK}{CAPSLOCK}{HELP}{NUMLOCK}{PRTSC}{SCROLLLOCK}",
     Press({winapi::VkCancel, true}) + Press(Vk(winapi::VkCapital)) + Press(Vk(winapi::VkHelp)) +
         Press({winapi::VkNumLock, true}) + Press({winapi::VkSnapshot, true}) + Press(Vk(winapi::VkScroll))},
    {"NumberPadArithmetic", "{ADD}{SUBTRACT}{MULTIPLY}{divide 2}",
     Press(Vk(winapi::VkAdd)) + Press(Vk(winapi::VkSubtract)) + Press(Vk(winapi::VkMultiply)) +
         Press({winapi::VkDivide, true}, 2)},
};

class KeySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(KeySequenceTest, SendsItsEvents) {
  const FixedKeyboard keyboard;
  // The second argument is the offset in the text where translation starts; a row holds nothing
  // but its sequence, so it is 0.
  const auto result = TranslateKeySequence(GetParam().sequence, 0, keyboard);
  // The fault's message is fetched only when the assertion fails, so the std::get here can't throw
  // on a good result.
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(result)) << std::get<ParseError>(result).message;
  // Compares the whole list, so a missing release or a swapped pair of events fails as surely as a
  // wrong key.
  EXPECT_EQ(std::get<TranslatedKeys>(result).events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeySequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

const std::string kNoBrace = "\"{\" without \"}\"";
const std::string kCount = "a repeat count from 1 to 100";
const std::string kNoKey = "a modifier needs a key after it";
const std::string kNoCharacter = "not a character of the system's code page";

// Each position names the part to blame. Modifiers with nothing to hold are reported at the first
// of their run ("^+;x" gives 0), a repeated one at its second occurrence ("^%^a" gives 2), an
// unclosed group or brace at its opening sign. An unknown name starts after its brace, so "a{FOO}"
// gives 2, and a bad count is reported where the count starts, 7 in "{ENTER 101}". A character no
// key types is a fault only under a modifier, as in "x^\xE9"; without one it is sent as itself.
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
    // Bytes that the code page leaves undefined convert to C1 control codes.
    {"AnUndefinedByte", "ab\x81", 2, kNoCharacter},
    {"AnUndefinedByteInBraces", "{\x8D}", 1, kNoCharacter},
    {"AnUndefinedByteRepeated", "{\x90 3}", 1, kNoCharacter},
    {"AnUndefinedByteUnderAModifier", "^\x9D", 1, kNoCharacter},
};

class KeySequenceFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(KeySequenceFaultTest, IsReportedWhereItIs) {
  const FixedKeyboard keyboard;
  const auto result = TranslateKeySequence(GetParam().text, 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(result));
  // The parentheses around the ParseError keep the macro from taking the comma in its braces as an
  // argument separator.
  EXPECT_EQ(std::get<ParseError>(result), (ParseError{GetParam().position, GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(Faults, KeySequenceFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

TEST(KeySequenceEnd, IsTheSemicolonOrTheEndAndPositionsCountFromTheWholeText) {
  const FixedKeyboard keyboard;
  const std::string text = "keys a b ; keys {FOO}";
  // Starts after "keys ", at the a. The blank at 8 isn't typed, yet the end is 9, the semicolon
  // itself, so a caller can go on from there without skipping blanks.
  const auto first = TranslateKeySequence(text, 5, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(first));
  EXPECT_EQ(std::get<TranslatedKeys>(first).end, 9u);
  // Starts at the brace, offset 16. The unknown name begins one byte later, and 17 shows that the
  // position counts from the start of the text and not from the start of the sequence.
  const auto last = TranslateKeySequence(text, 16, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(last));
  EXPECT_EQ(std::get<ParseError>(last).position, 17u);
  // With no semicolon the end is the length of the text, 4, although the two trailing blanks type
  // nothing.
  const auto whole = TranslateKeySequence("ab  ", 0, keyboard);
  EXPECT_EQ(std::get<TranslatedKeys>(whole).end, 4u);
}

TEST(KeySequenceGroups, NestSixteenDeepAndNoDeeper) {
  const FixedKeyboard keyboard;
  // Builds depth opening parentheses, one a and as many closing ones, so the depth is the only
  // thing that differs between the two calls.
  const auto nested = [](int depth) { return std::string(depth, '(') + "a" + std::string(depth, ')'); };
  const auto deepest = TranslateKeySequence(nested(16), 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(deepest));
  // Groups without a modifier add no events of their own, so sixteen of them still type a single
  // a.
  EXPECT_EQ(std::get<TranslatedKeys>(deepest).events, Keyed("a"));
  const auto deeper = TranslateKeySequence(nested(17), 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(deeper));
  // The first sixteen parentheses take offsets 0 to 15, so 16 is the seventeenth, the one that
  // goes too deep.
  EXPECT_EQ(std::get<ParseError>(deeper), (ParseError{16, "groups nested more than 16 deep"}));
}

// In a multi-byte code page the second byte of a character may be "}" or ";" or "{": it belongs
// to its character and has no meaning of its own.
TEST(KeySequenceMultiByte, TheSecondByteOfACharacterIsPartOfIt) {
  const FixedKeyboard keyboard(true);
  // Read as characters this is 81 7D, then 82 3B, then a brace holding 83 7D with a count of 2.
  // Read byte by byte, the 3B would end the sequence as a semicolon and the first 7D in the brace
  // would close it too early.
  const auto typed = TranslateKeySequence("\x81}\x82;{\x83} 2}", 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(typed)) << std::get<ParseError>(typed).message;
  // The third character appears twice because of its count. All four are sent as Unicode events,
  // since no key of this keyboard types them.
  EXPECT_EQ(std::get<TranslatedKeys>(typed).events, Typed(u"\u817D\u823B\u837D\u837D"));
  // The text ends after a first byte that lacks its second half, which is refused at that byte,
  // offset 2, and not typed as half a character.
  const auto cut = TranslateKeySequence("ab\x81", 0, keyboard);
  ASSERT_TRUE(std::holds_alternative<ParseError>(cut));
  EXPECT_EQ(std::get<ParseError>(cut), (ParseError{2, kNoCharacter}));
}

// A layout with what the US one lacks: a character on AltGr (Ctrl+Alt), one on a dead key, one
// needing Alt alone, and the letter keys as Caps Lock on turns them.
// Its byte 0x80 is the euro sign, as in code page 1252.
class LayoutWithExtras : public FixedKeyboard {
 public:
  // Replaces a single byte and leaves every other character to the base keyboard, so the remaining
  // conversions stay those of FixedKeyboard.
  std::u16string ToUnicode(std::string_view character) const override {
    return character == "\x80" ? u"\u20AC" : FixedKeyboard::ToUnicode(character);
  }
  std::optional<LayoutKey> KeyFor(std::u16string_view character) const override {
    // After the key come Shift, Ctrl and Alt. AltGr is given as Ctrl and Alt together, which is
    // what the translator has to hold down around E.
    if (character == u"\u20AC") return LayoutKey{'E', false, true, true};           // the euro sign on AltGr+E
    // The last false is what marks the key as dead: it doesn't type the accent when pressed alone.
    // The other keys built here leave that value at its default.
    if (character == u"\u00B4") return LayoutKey{VkOem6, false, false, false, false};  // the acute accent, dead
    if (character == u"\u00A7") return LayoutKey{'S', false, false, true};          // Alt alone
    std::optional<LayoutKey> key = FixedKeyboard::KeyFor(character);
    // The test of key comes first because a character without a key gives an empty optional, which
    // must not be dereferenced. Digits lie below u'A', so Caps Lock leaves them as they are.
    if (key && character[0] >= u'A' && character[0] <= u'z' && key->virtualKey >= 'A') key->capsLockShifts = capsLock;
    return key;
  }
  // KeyFor reads this on each call, so a test can switch it between two translations with the same
  // layout object.
  bool capsLock = false;
};

TEST(KeySequenceLayout, TypesByTheLayoutsKeysAndAsCharactersWhatNoKeyTypesAlone) {
  LayoutWithExtras layout;
  // The literal is split before "aB" because both letters are hex digits and would otherwise be
  // taken into the \xA7 escape.
  const auto typed = TranslateKeySequence("\x80\xB4\xA7" "aB", 0, layout);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(typed)) << std::get<ParseError>(typed).message;
  // Only the euro sign goes through keys, with Ctrl pressed first and released last. The dead
  // accent and the character needing Alt alone are expected as typed characters instead of key
  // presses.
  EXPECT_EQ(std::get<TranslatedKeys>(typed).events,
            Holding(ControlKey, Holding(AltKey, Press(Vk('E')))) + Typed(u"\u00B4\u00A7") + Keyed("aB"));
  layout.capsLock = true;
  const auto capsLocked = TranslateKeySequence("aB", 0, layout);
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(capsLocked));
  // With Caps Lock on, the need for Shift is turned round: a gets Shift to stay lower case, and B
  // is pressed without it.
  EXPECT_EQ(std::get<TranslatedKeys>(capsLocked).events, Holding(ShiftKey, Press(Vk('A'))) + Press(Vk('B')));
  // Under a modifier the key is the chord's whatever Caps Lock says.
  const auto chord = TranslateKeySequence("^a", 0, layout);
  // capsLock is still true here, so the absence of Shift in the expected chord is what this case
  // proves.
  ASSERT_TRUE(std::holds_alternative<TranslatedKeys>(chord));
  EXPECT_EQ(std::get<TranslatedKeys>(chord).events, Holding(ControlKey, Press(Vk('A'))));
}

}  // namespace
}  // namespace ostrel::parser
