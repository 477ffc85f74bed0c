#pragma once
// The label of a script text: what the command list shows for a script command.
#include <string>
#include <string_view>

namespace ostrel::model {

// The part before the first two commas in a row; the whole text when there are none. For a script
// command ("*" and a catalogue line) this gives "*" followed by the line's label.
std::string GetScriptLabel(std::string_view text);

// The text the command list shows for a command: the label for a script command (one that begins
// with "*"), the command itself for any other.
std::string CommandRowText(std::string_view command);

}  // namespace ostrel::model
