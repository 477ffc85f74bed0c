// Arbitrary bytes as a script command, "*" and label included, read with a single-byte and with a
// multi-byte code page. Checks what the runner relies on: a fault lies within the command, a
// parsed script has at least one action, each keys statement leaves no key down, every number is
// within the language's range, a folder is the start of its target, and the same text always
// reads the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "parser/command_parser.h"
#include "parser/fixed_keyboard.h"
#include "parser/key_releases.h"

namespace {

using namespace ostrel::parser;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

struct ActionChecks {
  void operator()(const SendKeys& keys) const {
    Check(!keys.events.empty(), "a keys statement sends something");
    Check(ReleasesOfKeysLeftDown(keys.events).empty(), "a keys statement leaves no key down");
  }
  void operator()(const Run& run) const {
    Check(!run.target.empty(), "a run has a target");
    Check(run.target.starts_with(run.directory), "the folder is the start of the target");
    Check(run.directory.empty() || run.directory.back() == '\\', "a folder ends with its backslash");
  }
  void operator()(const WindowAction& action) const {
    Check(action.command >= WindowCommand::Close && action.command <= WindowCommand::NoTopmost, "a window action");
  }
  void operator()(const Wait& wait) const { Check(wait.milliseconds <= MaxWaitMilliseconds, "a wait within range"); }
  void operator()(const Message&) const {}
};

void ParseAndCheck(std::string_view command, const KeyboardFacts& keyboard) {
  const auto result = ParseCommand(command, keyboard);
  Check(ParseCommand(command, keyboard) == result, "the same text reads the same");
  if (const auto* error = std::get_if<ParseError>(&result)) {
    Check(error->position <= command.size(), "a fault lies within the command");
    Check(!error->message.empty(), "a fault says what it is");
    return;
  }
  const Script& script = std::get<Script>(result);
  Check(command.find(",,") != std::string_view::npos, "a script follows its label");
  Check(!script.actions.empty(), "a script has an action");
  for (const Action& action : script.actions) std::visit(ActionChecks{}, action);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view command(reinterpret_cast<const char*>(data), size);
  ParseAndCheck(command, FixedKeyboard(false));
  ParseAndCheck(command, FixedKeyboard(true));
  return 0;
}
