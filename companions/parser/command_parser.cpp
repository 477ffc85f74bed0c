/*
 * Turns one command into a list of actions in a single pass, or into the first fault met. The
 * parser's cursor, position_, is shared by its methods: Parse sets it behind the label, Statement
 * moves it over a name, and then the key translator or ReadArgument decides where the statement
 * ends. The other handlers work on the cut-out argument and add its position to their offsets, so
 * that a fault points into the whole command. A fault in a late statement discards the actions
 * gathered before it.
 */
#include "parser/command_parser.h"

#include <array>
#include <optional>
#include <string>

#include "parser/key_sequence.h"
#include "parser/run_target.h"
#include "parser/script_text.h"

namespace ostrel::parser {
namespace {

bool IsLetter(char character) { return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'); }

struct WindowActionName {
  std::string_view name;
  WindowCommand command;
};

// Names are matched whole. A new row needs a larger array size here, and the message in
// WindowStatement lists the same names by hand.
constexpr std::array<WindowActionName, 6> kWindowActions{{
    {"close", WindowCommand::Close},
    {"minimize", WindowCommand::Minimize},
    {"maximize", WindowCommand::Maximize},
    {"restore", WindowCommand::Restore},
    {"topmost", WindowCommand::Topmost},
    {"notopmost", WindowCommand::NoTopmost},
}};

// The argument of a statement: its text without the blanks around it, and where it starts in
// the command.
struct Argument {
  // In "*a,,wait 5" the argument "5" has position 9.
  std::size_t position = 0;
  std::string_view text;
};

// A quoted text read from its opening quote; after: the position just past its closing quote.
struct QuotedText {
  std::string value;
  // Counted from the start of the argument's text, not of the command; add Argument::position for
  // a fault's place.
  std::size_t after = 0;
};

// Reads the command from left to right; a fault is thrown as the ParseError that ParseCommand
// returns.
class CommandParser {
 public:
  // Keeps a view and a reference, so the command and the facts must outlive the parser.
  CommandParser(std::string_view command, const KeyboardFacts& facts) : command_(command), facts_(facts) {}

  Script Parse() {
    // The first ",," ends the label; a later one belongs to the script. In "*a,,wait 5" labelEnd
    // is 2, the caption becomes "a" and reading starts at 4.
    const std::size_t labelEnd = command_.find(",,");
    if (labelEnd == std::string_view::npos)
      throw ParseError{command_.size(), "no script: the command has no \",,\" after its label"};
    caption_ = command_.substr(0, labelEnd);
    // One star goes at most: "**a" gives the caption "*a", and a label without a star is taken as
    // it is.
    if (caption_.starts_with('*')) caption_.remove_prefix(1);
    position_ = labelEnd + 2;
    Script script;
    for (;;) {
      position_ = SkipBlanks(command_, position_);
      if (position_ == command_.size()) break;
      if (command_[position_] == ';') {
        ++position_;
        continue;
      }
      script.actions.push_back(Statement());
    }
    // Reached with nothing but blanks and semicolons after the label.
    if (script.actions.empty()) throw ParseError{labelEnd + 2, "the script is empty"};
    return script;
  }

 private:
  // One statement; leaves position_ at the ";" that ends it or at the end of the command.
  Action Statement() {
    const std::size_t nameStart = position_;
    while (position_ < command_.size() && IsLetter(command_[position_])) ++position_;
    const std::string_view name = command_.substr(nameStart, position_ - nameStart);
    if (name.empty()) throw ParseError{nameStart, "a statement begins with its name"};
    // Checked before the blank, so "foo5" is reported as an unknown statement, while "wait5" is
    // reported at the 5 for its missing blank. The last return of this method relies on this list:
    // whatever is left over there is "message".
    const bool known = EqualsIgnoringCase(name, "keys") || EqualsIgnoringCase(name, "run") ||
                       EqualsIgnoringCase(name, "window") || EqualsIgnoringCase(name, "wait") ||
                       EqualsIgnoringCase(name, "message");
    if (!known) throw ParseError{nameStart, "unknown statement \"" + std::string(name) + "\""};
    if (position_ < command_.size() && !IsBlank(command_[position_]) && command_[position_] != ';')
      throw ParseError{position_, "a blank after the statement's name"};
    // Must come before ReadArgument, which would cut the sequence by the rules for semicolons and
    // quotes of the other statements.
    if (EqualsIgnoringCase(name, "keys")) return Keys(nameStart);
    const Argument argument = ReadArgument();
    if (EqualsIgnoringCase(name, "run")) return RunStatement(nameStart, argument);
    if (EqualsIgnoringCase(name, "window")) return WindowStatement(nameStart, argument);
    if (EqualsIgnoringCase(name, "wait")) return WaitStatement(nameStart, argument);
    return MessageStatement(nameStart, argument);
  }

  SendKeys Keys(std::size_t nameStart) {
    const std::size_t begin = SkipBlanks(command_, position_);
    if (begin == command_.size() || command_[begin] == ';') throw ParseError{nameStart, "\"keys\" needs a key sequence"};
    // Gets the whole command and a start, so the end it returns can become position_ unchanged.
    auto translated = TranslateKeySequence(command_, begin, facts_);
    if (const ParseError* error = std::get_if<ParseError>(&translated)) throw *error;
    TranslatedKeys& keys = std::get<TranslatedKeys>(translated);
    position_ = keys.end;
    return SendKeys{std::move(keys.events)};
  }

  Run RunStatement(std::size_t nameStart, const Argument& argument) {
    if (argument.text.empty()) throw ParseError{nameStart, "\"run\" needs a target"};
    Run run;
    std::size_t targetEnd = 0;
    if (argument.text.front() == '"') {
      // For "a b" c, quotes included, after is 5; the blank there passes the check, the target is
      // a b and the parameters are c.
      QuotedText quoted = ReadQuoted(argument);
      if (quoted.after < argument.text.size() && !IsBlank(argument.text[quoted.after]))
        throw ParseError{argument.position + quoted.after, "a blank after the target's closing quote"};
      run.target = std::move(quoted.value);
      targetEnd = quoted.after;
    } else {
      while (targetEnd < argument.text.size() && !IsBlank(argument.text[targetEnd])) {
        if (argument.text[targetEnd] == '"')
          throw ParseError{argument.position + targetEnd, "a quote inside an unquoted target"};
        ++targetEnd;
      }
      run.target = std::string(argument.text.substr(0, targetEnd));
    }
    // Only a quoted target can be empty here, since an unquoted one has at least its first
    // character.
    if (run.target.empty()) throw ParseError{argument.position, "an empty target"};
    run.parameters = std::string(argument.text.substr(SkipBlanks(argument.text, targetEnd)));
    run.directory = DirectoryOf(run.target, facts_);
    return run;
  }

  WindowAction WindowStatement(std::size_t nameStart, const Argument& argument) {
    if (argument.text.empty())
      throw ParseError{nameStart, "\"window\" needs close, minimize, maximize, restore, topmost or notopmost"};
    for (const WindowActionName& action : kWindowActions)
      if (EqualsIgnoringCase(argument.text, action.name)) return WindowAction{action.command};
    throw ParseError{argument.position, "unknown window action \"" + std::string(argument.text) + "\""};
  }

  Wait WaitStatement(std::size_t nameStart, const Argument& argument) {
    if (argument.text.empty()) throw ParseError{nameStart, "\"wait\" needs a time in milliseconds"};
    std::uint32_t milliseconds = 0;
    for (const char digit : argument.text) {
      // The limit is tested before each multiplication, so the value is at most 10000 then and
      // cannot overflow, however many digits follow. Leading zeros are accepted.
      if (digit < '0' || digit > '9' || milliseconds > MaxWaitMilliseconds)
        throw ParseError{argument.position, "a time from 0 to 10000 ms"};
      milliseconds = milliseconds * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    // The loop tests the value before adding a digit, so the last digit needs this test: 99999
    // passes the loop and fails here.
    if (milliseconds > MaxWaitMilliseconds) throw ParseError{argument.position, "a time from 0 to 10000 ms"};
    return Wait{milliseconds};
  }

  Message MessageStatement(std::size_t nameStart, const Argument& argument) {
    if (argument.text.empty()) throw ParseError{nameStart, "\"message\" needs a text"};
    if (argument.text.front() != '"') return Message{std::string(argument.text), std::string(caption_)};
    QuotedText quoted = ReadQuoted(argument);
    // ReadArgument has cut trailing blanks, so anything left is real text.
    if (quoted.after != argument.text.size())
      throw ParseError{argument.position + quoted.after, "text after the closing quote"};
    return Message{std::move(quoted.value), std::string(caption_)};
  }

  // From the blanks after a statement's name to the first ";" outside quotes.
  Argument ReadArgument() {
    const std::size_t begin = SkipBlanks(command_, position_);
    std::size_t end = begin;  // just past the last character that is not a blank
    std::optional<std::size_t> openQuote;
    std::size_t scan = begin;
    for (; scan < command_.size(); ++scan) {
      const char character = command_[scan];
      if (character == ';' && !openQuote) break;
      // A doubled quote closes and reopens at once, so a semicolon after it still counts as
      // quoted.
      if (character == '"') openQuote = openQuote ? std::nullopt : std::optional<std::size_t>(scan);
      if (!IsBlank(character)) end = scan + 1;
    }
    if (openQuote) throw ParseError{*openQuote, "a quote without its closing quote"};
    // Left on the semicolon, not past it; Parse steps over it.
    position_ = scan;
    return {begin, command_.substr(begin, end - begin)};
  }

  // The quoted text that the argument begins with; "" inside it is one quote.
  static QuotedText ReadQuoted(const Argument& argument) {
    QuotedText quoted;
    // The caller has checked that the text begins with a quote, which is skipped here. The text
    // "a""b" gives the value a"b and after 6.
    std::size_t scan = 1;
    for (;;) {
      if (scan >= argument.text.size()) throw ParseError{argument.position, "a quote without its closing quote"};
      const char character = argument.text[scan];
      if (character == '"') {
        if (scan + 1 < argument.text.size() && argument.text[scan + 1] == '"') {
          quoted.value += '"';
          scan += 2;
          continue;
        }
        quoted.after = scan + 1;
        return quoted;
      }
      quoted.value += character;
      ++scan;
    }
  }

  std::string_view command_;
  const KeyboardFacts& facts_;
  std::size_t position_ = 0;
  // A view into the command, set before the first statement is read; each message copies it as its
  // caption.
  std::string_view caption_;
};

}  // namespace

// Only a ParseError becomes a result; other exceptions, such as a failed allocation, pass through
// to the caller.
std::variant<Script, ParseError> ParseCommand(std::string_view command, const KeyboardFacts& facts) {
  try {
    return CommandParser(command, facts).Parse();
  } catch (const ParseError& error) {
    return error;
  }
}

}  // namespace ostrel::parser
