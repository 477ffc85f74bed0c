#include "probe_shell_commands.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cwchar>

#include "probe_text.h"
#include "probe_window.h"
#include "shell/control_ids.h"
#include "toolkit/win32/window_classes.h"

namespace ostrel::e2e {

const char kShellProbeUsage[] =
    "  tray                       whether the main window's tray icon (uID 1) exists: tray 0|1\n"
    "  tray-delete                removes that icon (NIM_DELETE), as a lost icon\n"
    "  broadcast <name>           sends the registered message to every top-level window\n"
    "  at <x> <y>                 the innermost named control at a client point: at <name>\n"
    "  syscommand <number>        posts WM_SYSCOMMAND to the main window\n"
    "  forms                      how many main windows exist, in every process: forms <n>\n"
    "  memory                     the program's private bytes and working set: memory <p> <w>\n"
    "  runvalue <name>            the user's Run value, read as UTF-16: runvalue <data>, or none\n"
    "  place <class> <x> <y> <w> <h>  moves another program's top-level window of that class there,\n"
    "                             in front\n";

namespace {

HWND MainWindowOrThrow() {
  HWND main = FindMainWindow();
  if (!main) throw ProbeError("no main window");
  return main;
}

std::string NameOf(HWND window) {
  return std::string(shell::ControlNameOf(static_cast<std::uint16_t>(GetDlgCtrlID(window))));
}

// NIM_MODIFY with nothing to change succeeds only for an icon that exists.
int Tray(std::string& out) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = MainWindowOrThrow();
  data.uID = 1;
  out += std::string("tray\t") + (Shell_NotifyIconW(NIM_MODIFY, &data) ? "1" : "0") + "\n";
  return 0;
}

int TrayDelete() {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = MainWindowOrThrow();
  data.uID = 1;
  Shell_NotifyIconW(NIM_DELETE, &data);
  return 0;
}

int Broadcast(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 2) throw ProbeError("broadcast needs a message name");
  const UINT message = RegisterWindowMessageW(arguments[1].c_str());
  SendNotifyMessageW(HWND_BROADCAST, message, 0, 0);
  return 0;
}

int At(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 3) throw ProbeError("at needs x and y");
  HWND window = MainWindowOrThrow();
  POINT point{std::wcstol(arguments[1].c_str(), nullptr, 10), std::wcstol(arguments[2].c_str(), nullptr, 10)};
  std::string name;
  for (;;) {
    HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    if (!child || child == window) break;
    MapWindowPoints(window, child, &point, 1);
    window = child;
    if (!NameOf(window).empty()) name = NameOf(window);
  }
  out += "at\t" + name + "\n";
  return 0;
}

int SysCommand(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 2) throw ProbeError("syscommand needs a command number");
  PostMessageW(MainWindowOrThrow(), WM_SYSCOMMAND, std::wcstoul(arguments[1].c_str(), nullptr, 0), 0);
  return 0;
}

int Forms(std::string& out) {
  int count = 0;
  for (HWND window = FindWindowExW(nullptr, nullptr, toolkit::win32::kFormClass, nullptr); window;
       window = FindWindowExW(nullptr, window, toolkit::win32::kFormClass, nullptr))
    ++count;
  out += "forms\t" + std::to_string(count) + "\n";
  return 0;
}

int Memory(std::string& out) {
  DWORD process = 0;
  GetWindowThreadProcessId(MainWindowOrThrow(), &process);
  HANDLE handle = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process);
  if (!handle) throw ProbeError("cannot open the program's process");
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  const BOOL read = GetProcessMemoryInfo(handle, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  CloseHandle(handle);
  if (!read) throw ProbeError("no memory counters");
  out += "memory\t" + std::to_string(counters.PrivateUsage) + "\t" + std::to_string(counters.WorkingSetSize) + "\n";
  return 0;
}

// Read wide, so that a path outside the code page shows as it is stored.
int RunValue(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("runvalue needs a value name");
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_QUERY_VALUE,
                    &key) != ERROR_SUCCESS) {
    out += "none\n";
    return 0;
  }
  DWORD type = 0;
  DWORD size = 0;
  std::wstring data;
  LONG result = RegQueryValueExW(key, arguments[1].c_str(), nullptr, &type, nullptr, &size);
  if (result == ERROR_SUCCESS && type == REG_SZ) {
    data.resize(size / sizeof(wchar_t) + 1);
    result = RegQueryValueExW(key, arguments[1].c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    data.resize(wcsnlen(data.c_str(), data.size()));
  }
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_SZ) {
    out += "none\n";
    return 0;
  }
  out += "runvalue\t" + EscapeField(data) + "\n";
  return 0;
}

// Another program's window where a test wants it: Wine's desktop places new windows as it likes.
int Place(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 6) throw ProbeError("place needs a class, x, y, width and height");
  HWND window = FindWindowW(arguments[1].c_str(), nullptr);
  if (!window) throw ProbeError("no window of that class");
  int bounds[4];
  for (int i = 0; i < 4; ++i) bounds[i] = static_cast<int>(std::wcstol(arguments[2 + i].c_str(), nullptr, 10));
  if (!SetWindowPos(window, HWND_TOP, bounds[0], bounds[1], bounds[2], bounds[3], SWP_SHOWWINDOW))
    throw ProbeError("the window did not move");
  return 0;
}

}  // namespace

std::optional<int> RunShellProbeCommand(const std::vector<std::wstring>& arguments, std::string& out) {
  const std::wstring& command = arguments[0];
  if (command == L"tray") return Tray(out);
  if (command == L"tray-delete") return TrayDelete();
  if (command == L"broadcast") return Broadcast(arguments);
  if (command == L"at") return At(arguments, out);
  if (command == L"syscommand") return SysCommand(arguments);
  if (command == L"forms") return Forms(out);
  if (command == L"memory") return Memory(out);
  if (command == L"runvalue") return RunValue(arguments, out);
  if (command == L"place") return Place(arguments);
  return std::nullopt;
}

}  // namespace ostrel::e2e
