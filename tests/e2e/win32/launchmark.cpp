// launchmark: a command to bind to a gesture that costs a launch as little as a program can.
// Each start appends its own file name and a line break to launched.txt beside it, in one write,
// and ends; copies of it under several names tell apart which gesture launched.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return 1;
  const std::wstring module(path, length);
  const std::size_t slash = module.find_last_of(L'\\');
  const std::wstring folder = module.substr(0, slash + 1);
  const std::wstring name = module.substr(slash + 1);

  std::string line;
  for (const wchar_t c : name) line += static_cast<char>(c < 0x80 ? c : '?');
  line += "\n";
  // Appends from concurrent copies stay whole: each is one write at the end of the file.
  HANDLE file = CreateFileW((folder + L"launched.txt").c_str(), FILE_APPEND_DATA,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;
  DWORD written = 0;
  const BOOL wrote = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return wrote && written == line.size() ? 0 : 3;
}
