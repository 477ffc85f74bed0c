#pragma once
// Kelvo.dll, the hook library, loaded from the program's directory by full path, never from the
// search path, so that no other Kelvo.dll on the system can stand in for it. Without the library,
// or without one of its exports, the calls do nothing: the program runs without its trigger.
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace ostrel::platform::win32 {

class LoadedHookLibrary final : public HookLibrary {
 public:
  // `directory`: the program's folder, as a full path; an empty one loads nothing.
  explicit LoadedHookLibrary(const std::filesystem::path& directory);
  ~LoadedHookLibrary() override;
  LoadedHookLibrary(const LoadedHookLibrary&) = delete;
  LoadedHookLibrary& operator=(const LoadedHookLibrary&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  void InstallHook() override;
  void UnInstallHook() override;
  void UnInstallHookKB() override;

 private:
  using Export = void (*)();  // the real stdcall type is known to the source only
  void* module_ = nullptr;
  Export installHook_ = nullptr;
  Export unInstallHook_ = nullptr;
  Export unInstallHookKB_ = nullptr;
};

}  // namespace ostrel::platform::win32
