/*
 * Cuts a script command to its label and copies other commands whole.
 */
#include "model/script_label.h"

namespace ostrel::model {

std::string GetScriptLabel(std::string_view text) {
  // Without ",," find gives npos, so substr keeps everything.
  return std::string(text.substr(0, text.find(",,")));
}

std::string CommandRowText(std::string_view command) {
  if (!command.empty() && command.front() == '*') return GetScriptLabel(command);
  return std::string(command);
}

}  // namespace ostrel::model
