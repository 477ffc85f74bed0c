#pragma once
// The file name of a process's image ("notepad.exe") through the system, for the hook library and
// the program alike. Windows only: include after <windows.h>.
#include <optional>
#include <string>
#include <vector>

namespace ostrel::kelvo {

// QueryFullProcessImageNameW where the system has it (the limited query right is enough for a
// process of another user or level); GetModuleFileNameExW of psapi before that. The name in the
// system code page; nothing when it cannot be read or has characters the code page cannot hold.
inline std::optional<std::string> ProcessImageName(HANDLE process) {
  using QueryImageName = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
  using ModuleFileName = DWORD(WINAPI*)(HANDLE, HMODULE, LPWSTR, DWORD);
  std::vector<wchar_t> path(32768);
  DWORD size = static_cast<DWORD>(path.size());
  std::wstring full;
  static const auto query = reinterpret_cast<QueryImageName>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW")));
  if (query && query(process, 0, path.data(), &size)) {
    full.assign(path.data(), size);
  } else if (HMODULE psapi = ::LoadLibraryW(L"psapi.dll")) {
    const auto moduleName = reinterpret_cast<ModuleFileName>(
        reinterpret_cast<void*>(::GetProcAddress(psapi, "GetModuleFileNameExW")));
    const DWORD length = moduleName ? moduleName(process, nullptr, path.data(), static_cast<DWORD>(path.size())) : 0;
    full.assign(path.data(), length);
    ::FreeLibrary(psapi);
  }
  const std::wstring name = full.substr(full.find_last_of(L"\\/") + 1);
  if (name.empty()) return std::nullopt;
  BOOL lossy = FALSE;
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, &lossy);
  if (bytes <= 0 || lossy) return std::nullopt;
  std::string text(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), text.data(), bytes, nullptr, nullptr);
  return text;
}

// The process of the top-level window that holds the screen point; 0 for none.
inline DWORD ProcessAtPoint(POINT point) {
  HWND window = ::WindowFromPoint(point);
  if (!window) return 0;
  if (HWND root = ::GetAncestor(window, GA_ROOT)) window = root;
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  return processId;
}

// PROCESS_QUERY_LIMITED_INFORMATION where the system knows it, the full query right before.
inline HANDLE OpenProcessToQuery(DWORD processId, DWORD moreRights) {
  constexpr DWORD kQueryLimitedInformation = 0x1000;
  HANDLE process = ::OpenProcess(kQueryLimitedInformation | moreRights, FALSE, processId);
  if (!process) process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | moreRights, FALSE, processId);
  return process;
}

}  // namespace ostrel::kelvo
