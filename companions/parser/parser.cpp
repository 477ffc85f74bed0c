// parser.dll: receives every script command, "*" and label included, parses the whole script
// and, only when all of it is sound, runs it. FALSE means the script did not parse, and nothing
// of it ran; the program then shows its parse error.
#include <windows.h>

#include <string>

#include "parser/command_parser.h"
#include "parser/script_runner.h"
#include "parser/system_keyboard.h"

namespace {

// Where a script went wrong, for whoever watches the debug output; the program's box says only
// that it did not parse.
void ReportParseError(const ostrel::parser::ParseError& error) {
  const std::string text = "parser.dll: script error at character " + std::to_string(error.position + 1) + ": " +
                           error.message + "\n";
  OutputDebugStringA(text.c_str());
}

}  // namespace

extern "C" BOOL WINAPI ParseScript(const char* command) {
  if (command == nullptr) return FALSE;
  // Nothing may escape into the program, which knows only the result.
  try {
    const ostrel::parser::SystemKeyboard keyboard;
    auto parsed = ostrel::parser::ParseCommand(command, keyboard);
    if (const auto* error = std::get_if<ostrel::parser::ParseError>(&parsed)) {
      ReportParseError(*error);
      return FALSE;
    }
    ostrel::parser::RunScript(std::get<ostrel::parser::Script>(parsed), keyboard);
    return TRUE;
  } catch (...) {
    return FALSE;
  }
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
