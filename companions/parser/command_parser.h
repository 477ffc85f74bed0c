#pragma once
// The statement parser: one script command, "*" and label included, read whole into the actions
// it stands for before any of them runs. The label is everything up to and including the first
// ",,"; the script after it is a list of statements separated by ";":
//   keys SEQUENCE           keystrokes for the window in front (key_sequence.h has the notation)
//   run TARGET [ARGS]       TARGET opened by the shell in its own folder, ARGS its parameters
//   window ACTION           close, minimize, maximize, restore, topmost or notopmost
//   wait MS                 a pause of 0 to 10000 milliseconds
//   message TEXT            TEXT in a message box
// Statement names and window actions are case-insensitive; a blank separates a name from its
// argument, and blanks around statements and arguments do not count. A statement other than
// keys ends at the first ";" outside double quotes. A TARGET or a TEXT that begins with a quote
// is a quoted text, "" standing for one quote inside it; ARGS go to the target as written,
// quotes and all. Empty statements are skipped, but a script needs at least one statement.
#include <string_view>
#include <variant>

#include "parser/keyboard_facts.h"
#include "parser/script.h"

namespace ostrel::parser {

std::variant<Script, ParseError> ParseCommand(std::string_view command, const KeyboardFacts& facts);

}  // namespace ostrel::parser
