// The statement parser as tables: whole commands, label and "*" included, and the actions they
// stand for, or the first fault and where it is. A command with a fault anywhere gives no
// actions at all.
#include "parser/command_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/fixed_keyboard.h"
#include "platform/winapi_numbers.h"
#include "script_notation.h"

namespace ostrel::parser {
namespace {

// Feeds whole commands to ParseCommand and compares the variant it returns. A row of kCommands
// must give a Script with exactly the listed actions in that order, and a row of kFaults a
// ParseError with the listed position and message. Positions are byte offsets from the start of
// the command, so the label and its commas count. The last test repeats the folder rule on a
// multi-byte keyboard, which the tables don't use. Keys and Window wrap their values as Action so
// that rows can mix them with Run, Wait and Message.
Action Keys(KeyEvents events) { return SendKeys{std::move(events)}; }
Action Window(WindowCommand command) { return WindowAction{command}; }

struct CommandCase {
  // Ends up in the name of the generated test, so it must be unique in its table and made of
  // letters, digits or underscores, or GoogleTest rejects the suite.
  std::string name;
  std::string command;
  std::vector<Action> actions;
};

// GoogleTest finds this by argument-dependent lookup and shows the command when a row fails;
// without it the row would be printed as raw bytes.
void PrintTo(const CommandCase& command, std::ostream* out) { *out << command.command; }

const std::vector<CommandCase> kCommands = {
    // The examples of the README.
    {"CloseTab", "*Close tab,,keys ^w", {Keys(Holding(ControlKey, Press(Vk('W'))))}},
    {"VolumeUp", "*Volume up,,keys {VOLUME_UP 5}", {Keys(Press({winapi::VkVolumeUp, true}, 5))}},
    {"Minimise", "*Minimise,,window minimize", {Window(WindowCommand::Minimize)}},
    {"Notes", "*Notes,,run notepad.exe", {Run{"notepad.exe", "", ""}}},
    {"Sign", "*Sign,,keys Best regards~", {Keys(Keyed("Best regards") + Press(EnterKey))}},
    // Statements.
    {"StatementsInOrder", "*x,,keys a;wait 250;keys b", {Keys(Keyed("a")), Wait{250}, Keys(Keyed("b"))}},
    {"BlanksAndEmptyStatementsDoNotCount", "*x,,  keys a ;; wait 5 ;\t; ", {Keys(Keyed("a")), Wait{5}}},
    {"NamesInAnyCase", "*x,,KEYS a; Wait 1; WINDOW Close", {Keys(Keyed("a")), Wait{1}, Window(WindowCommand::Close)}},
    {"EveryWindowAction", "*x,,window close;window MINIMIZE;window Maximize;window restore;window topmost;window notopmost",
     {Window(WindowCommand::Close), Window(WindowCommand::Minimize), Window(WindowCommand::Maximize),
      Window(WindowCommand::Restore), Window(WindowCommand::Topmost), Window(WindowCommand::NoTopmost)}},
    {"TheFirstDoubleCommaEndsTheLabel", "*a,,keys b,,c", {Keys(Keyed("b") + Press(Vk(0xBC), 2) + Keyed("c"))}},
    {"ALabelWithoutItsStar", "Label,,wait 3", {Wait{3}}},
    {"ASemicolonInBracesStaysInTheKeys", "*x,,keys {;}a;keys b", {Keys(Press(Vk(0xBA)) + Keyed("a")), Keys(Keyed("b"))}},
    // wait.
    {"WaitsFromZero", "*x,,wait 0", {Wait{0}}},
    {"ToTenSeconds", "*x,,wait 10000", {Wait{10000}}},
    {"WithLeadingZeros", "*x,,wait 000500", {Wait{500}}},
    // run.
    {"RunsInTheTargetsFolder", "*x,,run C:\\Tools\\app.exe", {Run{"C:\\Tools\\app.exe", "", "C:\\Tools\\"}}},
    {"WithItsArgumentsAsWritten", "*x,,run C:\\t\\a.exe -n  \"b c\" ", {Run{"C:\\t\\a.exe", "-n  \"b c\"", "C:\\t\\"}}},
    {"AQuotedTarget", "*x,,run \"C:\\Program Files\\App\\x.exe\" -a",
     {Run{"C:\\Program Files\\App\\x.exe", "-a", "C:\\Program Files\\App\\"}}},
    {"ASemicolonInQuotesStaysInTheArguments", "*x,,run a.exe \"x;y\"; wait 10", {Run{"a.exe", "\"x;y\"", ""}, Wait{10}}},
    {"ALinkHasNoFolder", "*x,,run http://example.com/a?b=c", {Run{"http://example.com/a?b=c", "", ""}}},
    {"AFolderOfTheDrive", "*x,,run C:\\x.exe", {Run{"C:\\x.exe", "", "C:\\"}}},
    // message.
    {"AMessageWithTheLabelAsCaption", "*Hello,,message Hi there ", {Message{"Hi there", "Hello"}}},
    {"AQuotedMessage", "*Hi,,message \"a; \"\"b\"\"\"", {Message{"a; \"b\"", "Hi"}}},
    {"QuotesInsideAnUnquotedMessageStay", "*Hi,,message say \"a;b\" now", {Message{"say \"a;b\" now", "Hi"}}},
};

class CommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandTest, StandsForItsActions) {
  const FixedKeyboard keyboard;
  const auto result = ParseCommand(GetParam().command, keyboard);
  // The text after << is evaluated only when the assertion fails, so std::get<ParseError> can't
  // throw for a command that parsed.
  ASSERT_TRUE(std::holds_alternative<Script>(result))
      << std::get<ParseError>(result).message << " at " << std::get<ParseError>(result).position;
  EXPECT_EQ(std::get<Script>(result).actions, GetParam().actions);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return info.param.name; });

// Shared by the rows for too long, negative, fractional, huge and double times: they all get the
// same message at the argument, not one message for each mistake.
const std::string kWaitRange = "a time from 0 to 10000 ms";
const std::string kOpenQuote = "a quote without its closing quote";

// A missing argument is reported at the statement's name, a bad one where the argument starts:
// "*x,,wait" gives 4, "*x,,wait 10001" gives 9, after four bytes of label and five of "wait ".
// Without ",," the position is the end of the text, 9 for "*Greeting". An open quote is reported
// at the quote itself, since the semicolon after it no longer ends the statement. The twenty-digit
// time is too big even for 64 bits, so it must be refused and not wrap into the range.
const std::vector<FaultCase> kFaults = {
    {"NoScript", "*Greeting", 9, "no script: the command has no \",,\" after its label"},
    {"OneCommaIsNoScript", "*a,keys b", 9, "no script: the command has no \",,\" after its label"},
    {"AnEmptyScript", "*x,,", 4, "the script is empty"},
    {"OnlyBlanksAndSemicolons", "*x,,  ; ;\t", 4, "the script is empty"},
    {"AnUnknownStatement", "*x,,frobnicate", 4, "unknown statement \"frobnicate\""},
    {"AnUnknownStatementAfterGoodOnes", "*x,,keys a; wait 5; say hi", 20, "unknown statement \"say\""},
    {"ANameIsLetters", "*x,,42", 4, "a statement begins with its name"},
    {"ANameNeedsABlank", "*x,,keys^w", 8, "a blank after the statement's name"},
    {"KeysWithoutASequence", "*x,,keys", 4, "\"keys\" needs a key sequence"},
    {"KeysWithAnEmptySequence", "*x,,keys  ; wait 1", 4, "\"keys\" needs a key sequence"},
    {"ABadKeySequenceWhereItIs", "*x,,wait 1; keys ab{FOO}", 20, "unknown key name \"FOO\""},
    {"ABadKeySequenceEvenLast", "*x,,keys ^", 9, "a modifier needs a key after it"},
    {"WaitWithoutATime", "*x,,wait", 4, "\"wait\" needs a time in milliseconds"},
    {"WaitTooLong", "*x,,wait 10001", 9, kWaitRange},
    {"WaitNegative", "*x,,wait -1", 9, kWaitRange},
    {"WaitFractional", "*x,,wait 1.5", 9, kWaitRange},
    {"WaitHuge", "*x,,wait 99999999999999999999", 9, kWaitRange},
    {"WaitTwoNumbers", "*x,,wait 1 2", 9, kWaitRange},
    {"WindowWithoutAnAction", "*x,,window ", 4, "\"window\" needs close, minimize, maximize, restore, topmost or notopmost"},
    {"AnUnknownWindowAction", "*x,,window shrink", 11, "unknown window action \"shrink\""},
    {"AWindowActionAndMore", "*x,,window close now", 11, "unknown window action \"close now\""},
    {"RunWithoutATarget", "*x,,run;keys a", 4, "\"run\" needs a target"},
    {"AnOpenQuoteInRun", "*x,,run \"C:\\a b.exe", 8, kOpenQuote},
    {"AnOpenQuoteInTheArguments", "*x,,run a.exe \"b; keys c", 14, kOpenQuote},
    {"AnEmptyQuotedTarget", "*x,,run \"\" -a", 8, "an empty target"},
    {"TextRightAfterTheTargetsQuote", "*x,,run \"a\"b", 11, "a blank after the target's closing quote"},
    {"AQuoteInsideABareTarget", "*x,,run a\"b\"", 9, "a quote inside an unquoted target"},
    {"MessageWithoutText", "*x,,message", 4, "\"message\" needs a text"},
    {"TextAfterAQuotedMessage", "*x,,message \"a\" b", 15, "text after the closing quote"},
};

class CommandFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CommandFaultTest, IsReportedWhereItIsAndNothingIsLeftToRun) {
  const FixedKeyboard keyboard;
  const auto result = ParseCommand(GetParam().text, keyboard);
  // The variant holds one alternative at a time, so a ParseError here also proves that good
  // statements before the fault left no Script behind.
  ASSERT_TRUE(std::holds_alternative<ParseError>(result));
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(std::get<ParseError>(result), (ParseError{GetParam().position, GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(Faults, CommandFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

// The folder is cut at the last backslash character: in a multi-byte code page the byte of a
// backslash can be the second half of a character of the folder's name.
TEST(RunFolder, IsCutAtABackslashCharacterOnly) {
  const FixedKeyboard keyboard(true);
  const auto inName = ParseCommand("*x,,run C:\\\x81\\x.exe", keyboard);
  ASSERT_TRUE(std::holds_alternative<Script>(inName));
  // Qualified because the test body is a member of a class derived from testing::Test, whose own
  // Run member would hide the action type.
  const std::vector<Action> inNameActions{parser::Run{"C:\\\x81\\x.exe", "", "C:\\"}};
  EXPECT_EQ(std::get<Script>(inName).actions, inNameActions);
  // Here a second backslash follows the two-byte character. That one is a separator, so the folder
  // runs up to and including it.
  const auto after = ParseCommand("*x,,run C:\\\x81\\\\x.exe", keyboard);
  ASSERT_TRUE(std::holds_alternative<Script>(after));
  const std::vector<Action> afterActions{parser::Run{"C:\\\x81\\\\x.exe", "", "C:\\\x81\\\\"}};
  EXPECT_EQ(std::get<Script>(after).actions, afterActions);
}

}  // namespace
}  // namespace ostrel::parser
