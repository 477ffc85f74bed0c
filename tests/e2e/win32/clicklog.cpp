// clicklog: a small window that logs every mouse-button message it receives, for the end-to-end
// tests of the trigger (does a plain click reach a window exactly as it was made?) and, with
// --keys, of scripts (does a script type exactly what it says?). Each line of
// the log is "<tick> <microseconds> <event> <x> <y>", tick being GetTickCount and microseconds
// the performance counter's, and the file is flushed at once.
//
//   clicklog --log FILE [--rect X Y W H] [--fullscreen] [--hook] [--keys] [--size] [--focus]
//
// --rect       where the window goes (default 600 100 300 200); client coordinates are logged.
// --fullscreen a topmost popup over the whole primary screen, made the foreground window; a left
//              click closes it (a full-screen game or film, as far as the trigger can tell).
// --hook       also logs, from a low-level mouse hook of its own, every button event of the
//              whole desktop as "... hook <x> <y> <event> <injected>": installed after the
//              program's, it sees each event before the program's hook does.
// --keys       also logs the key messages it receives as "... <message> <virtual key> 0" (keydown,
//              keyup, syskeydown, syskeyup) and the characters as "... char <UTF-16 unit> 0" (the
//              script tests: what a script typed, key by key).
// --size       also logs each change of its size as "... minimized 0 0", "... maximized <w> <h>"
//              or "... restored <w> <h>".
// --focus      also logs each change of its activation as "... active 1 0" (it became the active
//              window) or "... active 0 0" (another window did), so that a test can wait until
//              it is in front again before it sends the next input.
// The first line is "... ready <x> <y>" with the window's top-left corner on the screen.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

FILE* logFile = nullptr;
bool closeOnLeftClick = false;
bool logKeys = false;
bool logSize = false;
bool logFocus = false;

unsigned long long Microseconds() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<unsigned long long>(counter.QuadPart / frequency.QuadPart * 1000000 +
                                         counter.QuadPart % frequency.QuadPart * 1000000 /
                                             frequency.QuadPart);
}

void Log(const char* event, int x, int y, const char* extra = nullptr) {
  if (logFile == nullptr) return;
  const unsigned long long now = Microseconds();
  std::fprintf(logFile, "%lu %llu %s %d %d%s%s\n", GetTickCount(), now, event, x, y,
               extra ? " " : "", extra ? extra : "");
  std::fflush(logFile);
}

const char* ButtonEventName(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return "ldown";
    case WM_LBUTTONUP: return "lup";
    case WM_LBUTTONDBLCLK: return "ldbl";
    case WM_MBUTTONDOWN: return "mdown";
    case WM_MBUTTONUP: return "mup";
    case WM_MBUTTONDBLCLK: return "mdbl";
    case WM_RBUTTONDOWN: return "rdown";
    case WM_RBUTTONUP: return "rup";
    case WM_RBUTTONDBLCLK: return "rdbl";
    default: return nullptr;
  }
}

const char* KeyEventName(UINT message) {
  switch (message) {
    case WM_KEYDOWN: return "keydown";
    case WM_KEYUP: return "keyup";
    case WM_SYSKEYDOWN: return "syskeydown";
    case WM_SYSKEYUP: return "syskeyup";
    case WM_CHAR: return "char";
    case WM_SYSCHAR: return "syschar";
    default: return nullptr;
  }
}

const char* SizeEventName(WPARAM kind) {
  switch (kind) {
    case SIZE_MINIMIZED: return "minimized";
    case SIZE_MAXIMIZED: return "maximized";
    default: return "restored";
  }
}

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    if (const char* name = ButtonEventName(static_cast<UINT>(wParam)))
      Log("hook", info.pt.x, info.pt.y, (std::string(name) + ((info.flags & LLMHF_INJECTED) ? " 1" : " 0")).c_str());
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const char* name = ButtonEventName(message)) {
    Log(name, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    if (closeOnLeftClick && message == WM_LBUTTONUP) DestroyWindow(window);
    return 0;
  }
  // Logged on the way to the default handling, which keys and sizes still get.
  if (const char* name = KeyEventName(message); name != nullptr && logKeys)
    Log(name, static_cast<int>(wParam), 0);
  if (message == WM_SIZE && logSize)
    Log(SizeEventName(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (message == WM_ACTIVATE && logFocus) Log("active", LOWORD(wParam) != WA_INACTIVE ? 1 : 0, 0);
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int ToInt(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  const std::vector<std::wstring> arguments(argv + 1, argv + argc);
  std::wstring logPath;
  RECT rect{600, 100, 900, 300};
  bool fullScreen = false;
  bool hook = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == L"--log" && i + 1 < arguments.size()) {
      logPath = arguments[++i];
    } else if (arguments[i] == L"--rect" && i + 4 < arguments.size()) {
      rect.left = ToInt(arguments[i + 1]);
      rect.top = ToInt(arguments[i + 2]);
      rect.right = rect.left + ToInt(arguments[i + 3]);
      rect.bottom = rect.top + ToInt(arguments[i + 4]);
      i += 4;
    } else if (arguments[i] == L"--fullscreen") {
      fullScreen = true;
    } else if (arguments[i] == L"--hook") {
      hook = true;
    } else if (arguments[i] == L"--keys") {
      logKeys = true;
    } else if (arguments[i] == L"--size") {
      logSize = true;
    } else if (arguments[i] == L"--focus") {
      logFocus = true;
    } else {
      return 2;
    }
  }
  if (logPath.empty()) return 2;
  logFile = _wfopen(logPath.c_str(), L"a");
  if (logFile == nullptr) return 3;

  WNDCLASSW windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"OstrelClickLog";
  RegisterClassW(&windowClass);

  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  if (fullScreen) {
    style = WS_POPUP;
    exStyle = WS_EX_TOPMOST;
    rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    closeOnLeftClick = true;
  }
  HWND window = CreateWindowExW(exStyle, windowClass.lpszClassName, L"Click log", style, rect.left,
                                rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return 4;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetForegroundWindow(window);
  HHOOK mouseHook = hook ? SetWindowsHookExW(WH_MOUSE_LL, HookProc, instance, 0) : nullptr;

  RECT placed{};
  GetWindowRect(window, &placed);
  Log("ready", placed.left, placed.top);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (mouseHook) UnhookWindowsHookEx(mouseHook);
  Log("closed", 0, 0);
  std::fclose(logFile);
  return 0;
}
