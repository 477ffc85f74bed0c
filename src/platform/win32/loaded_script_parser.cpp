/*
 * Looks up one export during construction and later calls it with the command as a zero-terminated
 * string. The module stays loaded until the destructor, which keeps the stored pointer callable.
 */
#include "platform/win32/loaded_script_parser.h"

#include "platform/win32/library_path.h"
#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

using ParseScriptFunction = BOOL(WINAPI*)(const char* command);

}  // namespace

LoadedScriptParser::LoadedScriptParser(const std::filesystem::path& directory) {
  const HMODULE module = static_cast<HMODULE>(LoadLibraryBeside(directory, L"parser.dll"));
  if (module == nullptr) return;
  module_ = module;
  parseScript_ = reinterpret_cast<Export>(::GetProcAddress(module, "ParseScript"));
}

LoadedScriptParser::~LoadedScriptParser() {
  if (module_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(module_));
}

bool LoadedScriptParser::ParseScript(const std::string& command) {
  if (parseScript_ == nullptr) return false;
  // The export gets no length, and any nonzero BOOL, not just TRUE, counts as success.
  return reinterpret_cast<ParseScriptFunction>(parseScript_)(command.c_str()) != FALSE;
}

}  // namespace ostrel::platform::win32
