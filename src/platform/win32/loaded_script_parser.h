#pragma once
// parser.dll, the script interpreter, loaded from the program's directory by full path, never
// from the search path. Without the library or its ParseScript export the parser is not
// available, and every script is a parse failure.
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace ostrel::platform::win32 {

class LoadedScriptParser final : public ScriptParser {
 public:
  // `directory`: the program's folder, as a full path; an empty one loads nothing.
  explicit LoadedScriptParser(const std::filesystem::path& directory);
  ~LoadedScriptParser() override;
  LoadedScriptParser(const LoadedScriptParser&) = delete;
  LoadedScriptParser& operator=(const LoadedScriptParser&) = delete;

  bool Available() override { return parseScript_ != nullptr; }
  bool ParseScript(const std::string& command) override;

 private:
  using Export = void (*)();  // the real stdcall type is known to the source only
  void* module_ = nullptr;
  Export parseScript_ = nullptr;
};

}  // namespace ostrel::platform::win32
