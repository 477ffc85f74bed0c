/*
 * Resolves three exports once, in the constructor, and forwards the public calls through
 * CallExport, which skips a null pointer. The module handle is kept until the destructor frees it,
 * so the function pointers stay valid for the object's life.
 */
#include "platform/win32/loaded_hook_library.h"

#include "platform/win32/library_path.h"
#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

using HookExportFunction = BOOL(WINAPI*)();

// The pointer is cast back to the WINAPI type before the call, since on 32-bit x86 the stored type
// has another calling convention.
void CallExport(void (*function)()) {
  if (function != nullptr) reinterpret_cast<HookExportFunction>(function)();
}

}  // namespace

LoadedHookLibrary::LoadedHookLibrary(const std::filesystem::path& directory) {
  const HMODULE module = static_cast<HMODULE>(LoadLibraryBeside(directory, L"Kelvo.dll"));
  if (module == nullptr) return;
  module_ = module;
  installHook_ = reinterpret_cast<Export>(::GetProcAddress(module, "InstallHook"));
  unInstallHook_ = reinterpret_cast<Export>(::GetProcAddress(module, "UnInstallHook"));
  unInstallHookKB_ = reinterpret_cast<Export>(::GetProcAddress(module, "UnInstallHookKB"));
}

LoadedHookLibrary::~LoadedHookLibrary() {
  if (module_ != nullptr) ::FreeLibrary(static_cast<HMODULE>(module_));
}

void LoadedHookLibrary::InstallHook() { CallExport(installHook_); }
void LoadedHookLibrary::UnInstallHook() { CallExport(unInstallHook_); }
void LoadedHookLibrary::UnInstallHookKB() { CallExport(unInstallHookKB_); }

}  // namespace ostrel::platform::win32
