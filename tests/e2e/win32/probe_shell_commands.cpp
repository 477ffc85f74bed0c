/*
 * Inspects and disturbs the program from another process, through window messages, the
 * notification area, the registry and process counters. RunShellProbeCommand picks a handler by
 * name; a handler with something to report appends its record to out, and failures it detects
 * itself leave as ProbeError. Handlers that need the main window look it up anew, so no state
 * passes from one command to the next. ShownAlpha also writes to standard output directly, ahead
 * of whatever is in out.
 */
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
    "  end-session <0|1>          WM_QUERYENDSESSION (a logoff) to the main window, then\n"
    "                             WM_ENDSESSION with 0 (cancelled) or 1: end-session <answer>\n"
    "  alpha                      the main window's alpha (a layered window): alpha <alpha>\n"
    "  shown-alpha <ms> [<sys>]   prints watching, waits up to ms for the hidden main window to\n"
    "                             show and reads its alpha at once: shown-alpha <alpha>; then\n"
    "                             posts the system command <sys>, if given\n"
    "  text-width <height> <text> the width of the text in MS Shell Dlg of that pixel height,\n"
    "                             the program's face: text-width <pixels>\n"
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

// The name comes from the control ID alone, cut to 16 bits. At takes an empty result to mean a
// window without a name.
std::string NameOf(HWND window) {
  return std::string(shell::ControlNameOf(static_cast<std::uint16_t>(GetDlgCtrlID(window))));
}

// NIM_MODIFY with nothing to change succeeds only for an icon that exists.
int Tray(std::string& out) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  // The window handle and uID together identify the icon. uFlags stays 0 from the initializer,
  // which is what leaves NIM_MODIFY nothing to change.
  data.hWnd = MainWindowOrThrow();
  data.uID = 1;
  out += std::string("tray\t") + (Shell_NotifyIconW(NIM_MODIFY, &data) ? "1" : "0") + "\n";
  return 0;
}

// Removes the icon behind the program's back: the shell drops it, and the program gets no message
// from here. The result is ignored, so the exit code is 0 even when there was no icon to delete.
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
  // Registering a name yields the same message number in every process of the session, so the name
  // is all that the probe and a receiver need to share.
  const UINT message = RegisterWindowMessageW(arguments[1].c_str());
  // Unlike SendMessage, this does not wait for windows of other threads to handle the message, so
  // one busy window cannot hold up the probe. The command may therefore end before the program has
  // reacted.
  SendNotifyMessageW(HWND_BROADCAST, message, 0, 0);
  return 0;
}

// Walks down from the main window one child level at a time. The last name met wins, so a point on
// an unnamed inner part, such as a combo box's field, reports the named control around it. With no
// named control at the point, the name in the record is empty.
int At(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 3) throw ProbeError("at needs x and y");
  HWND window = MainWindowOrThrow();
  POINT point{std::wcstol(arguments[1].c_str(), nullptr, 10), std::wcstol(arguments[2].c_str(), nullptr, 10)};
  std::string name;
  for (;;) {
    // Only invisible children are skipped, so disabled controls are found as well. The window
    // itself comes back when no child lies under the point, and null when the point is outside it;
    // both end the walk.
    HWND child = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
    if (!child || child == window) break;
    // The next search expects the point in the child's client coordinates. For a child whose
    // client area starts at (10, 20) in its parent, (15, 50) becomes (5, 30).
    MapWindowPoints(window, child, &point, 1);
    window = child;
    if (!NameOf(window).empty()) name = NameOf(window);
  }
  out += "at\t" + name + "\n";
  return 0;
}

int SysCommand(const std::vector<std::wstring>& arguments) {
  if (arguments.size() != 2) throw ProbeError("syscommand needs a command number");
  // Posted rather than sent, so the probe does not wait while the command runs, even if it opens a
  // modal loop. Base 0 accepts the number in decimal or as 0x hexadecimal.
  PostMessageW(MainWindowOrThrow(), WM_SYSCOMMAND, std::wcstoul(arguments[1].c_str(), nullptr, 0), 0);
  return 0;
}

// As the system asks at a logoff: the answer, or "none" when the window went before it answered.
int EndSession(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2) throw ProbeError("end-session needs 0 or 1");
  HWND main = MainWindowOrThrow();
  DWORD_PTR answer = 0;
  // The return value tells whether an answer came at all, and answer holds what it was. The two
  // are kept apart because 0 is a real answer, a refusal to end the session, and must not read as
  // "none".
  const bool answered = SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                            SMTO_ABORTIFHUNG, 10000, &answer) != 0;
  out += "end-session\t" + (answered ? std::to_string(answer) : std::string("none")) + "\n";
  // Handling the query may have destroyed the window, so it is checked again before the second
  // message. That message goes out whatever the answer was, and its own result is not reported.
  // Any argument other than 1 counts as cancelled.
  if (IsWindow(main))
    SendMessageTimeoutW(main, WM_ENDSESSION, arguments[1] == L"1" ? TRUE : FALSE, ENDSESSION_LOGOFF,
                        SMTO_ABORTIFHUNG, 10000, &answer);
  return 0;
}

BYTE AlphaOf(HWND window) {
  COLORREF key = 0;
  BYTE alpha = 0;
  DWORD flags = 0;
  // The call also fails for a layered window whose attributes were never set with
  // SetLayeredWindowAttributes, so the error covers that case too.
  if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags)) throw ProbeError("the window is not layered");
  return alpha;
}

int Alpha(std::string& out) {
  out += "alpha\t" + std::to_string(AlphaOf(MainWindowOrThrow())) + "\n";
  return 0;
}

// What the user sees in the first moment of a show: the alpha the window has when it turns visible.
int ShownAlpha(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 2 && arguments.size() != 3) throw ProbeError("shown-alpha needs a time-out");
  HWND main = MainWindowOrThrow();
  // The wait below looks for the change from hidden to visible. A window already shown would pass
  // it at once and give an alpha from some later moment.
  if (IsWindowVisible(main)) throw ProbeError("the main window is shown already");
  const DWORD timeout = std::wcstoul(arguments[1].c_str(), nullptr, 10);
  // At once, so that the test knows when to show the window.
  const char watching[] = "watching\n";
  DWORD written = 0;
  // Text in out reaches standard output only after the command has returned, which would be too
  // late for a caller waiting for this line. The size less 1 leaves out the terminating zero.
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), watching, sizeof watching - 1, &written, nullptr);
  const DWORD start = GetTickCount();
  // Polls without a Sleep, at the cost of a busy processor, because even a short rest could miss
  // the alpha of the first moment. The unsigned subtraction stays right when the tick count wraps.
  while (!IsWindowVisible(main)) {
    if (GetTickCount() - start > timeout) throw ProbeError("the main window did not show");
  }
  out += "shown-alpha\t" + std::to_string(AlphaOf(main)) + "\n";
  if (arguments.size() == 3)
    PostMessageW(main, WM_SYSCOMMAND, std::wcstoul(arguments[2].c_str(), nullptr, 0), 0);
  return 0;
}

int TextWidth(const std::vector<std::wstring>& arguments, std::string& out) {
  if (arguments.size() != 3) throw ProbeError("text-width needs a height and a text");
  const int height = static_cast<int>(std::wcstol(arguments[1].c_str(), nullptr, 10));
  const std::wstring text = UnescapeArgument(arguments[2]);
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell including internal leading. The argument 13 is therefore passed as -13.
  HFONT font = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Shell Dlg");
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  const BOOL measured = GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // A font must not be deleted while it is selected into a device context, so the old one goes
  // back first. The measuring result is checked only after the clean-up, so a failure leaks
  // neither object.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
  if (!measured) throw ProbeError("cannot measure the text");
  out += "text-width\t" + std::to_string(size.cx) + "\n";
  return 0;
}

// Each search resumes behind the window found last, and a null start means the top of the
// desktop's windows. Hidden windows count too, and the process they belong to plays no part.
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
  // The size tells the system which structure it is given; the extended one is needed for
  // PrivateUsage, which the plain counters lack.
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
  // A first call without a buffer yields the type and the size in bytes. Values of a type other
  // than REG_SZ are not read further and are reported as none, just like a missing value.
  LONG result = RegQueryValueExW(key, arguments[1].c_str(), nullptr, &type, nullptr, &size);
  if (result == ERROR_SUCCESS && type == REG_SZ) {
    // A stored string need not end with a zero, so one unit is added, and the text is then cut at
    // its first zero. "ab" stored with its zero takes 6 bytes: 6 / 2 + 1 = 4 units, cut back to 2.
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
  // Takes the first top-level window of the class, whatever its title.
  HWND window = FindWindowW(arguments[1].c_str(), nullptr);
  if (!window) throw ProbeError("no window of that class");
  int bounds[4];
  for (int i = 0; i < 4; ++i) bounds[i] = static_cast<int>(std::wcstol(arguments[2 + i].c_str(), nullptr, 10));
  if (!SetWindowPos(window, HWND_TOP, bounds[0], bounds[1], bounds[2], bounds[3], SWP_SHOWWINDOW))
    throw ProbeError("the window did not move");
  return 0;
}

}  // namespace

// Reads arguments[0] unchecked, so the list must not be empty. No value means the command is
// unknown here, which is different from an exit code of 0.
std::optional<int> RunShellProbeCommand(const std::vector<std::wstring>& arguments, std::string& out) {
  const std::wstring& command = arguments[0];
  if (command == L"tray") return Tray(out);
  if (command == L"tray-delete") return TrayDelete();
  if (command == L"broadcast") return Broadcast(arguments);
  if (command == L"at") return At(arguments, out);
  if (command == L"syscommand") return SysCommand(arguments);
  if (command == L"end-session") return EndSession(arguments, out);
  if (command == L"alpha") return Alpha(out);
  if (command == L"shown-alpha") return ShownAlpha(arguments, out);
  if (command == L"text-width") return TextWidth(arguments, out);
  if (command == L"forms") return Forms(out);
  if (command == L"memory") return Memory(out);
  if (command == L"runvalue") return RunValue(arguments, out);
  if (command == L"place") return Place(arguments);
  return std::nullopt;
}

}  // namespace ostrel::e2e
