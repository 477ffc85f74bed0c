#include "platform/win32/window_program.h"

#include <vector>

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {
namespace {

using QueryImageNameFunction = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
using ModuleFileNameFunction = DWORD(WINAPI*)(HANDLE, HMODULE, LPWSTR, DWORD);
using SetLayeredAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

constexpr DWORD kQueryLimitedInformation = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION
constexpr DWORD kLayeredAlphaFlag = 0x2;            // LWA_ALPHA
constexpr wchar_t kOverlayClass[] = L"OstrelPickOverlay";

// The full path of a process's image. QueryFullProcessImageNameW where the system has it (it
// needs only the limited right, which a process of another user or level still grants);
// GetModuleFileNameExW of psapi before that.
std::wstring ImagePath(DWORD processId) {
  HANDLE process = ::OpenProcess(kQueryLimitedInformation, FALSE, processId);
  if (!process) process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (!process) return {};
  std::vector<wchar_t> path(32768);
  DWORD size = static_cast<DWORD>(path.size());
  std::wstring result;
  const auto query = reinterpret_cast<QueryImageNameFunction>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW")));
  if (query && query(process, 0, path.data(), &size)) {
    result.assign(path.data(), size);
  } else if (HMODULE psapi = ::LoadLibraryW(L"psapi.dll")) {
    const auto moduleName = reinterpret_cast<ModuleFileNameFunction>(
        reinterpret_cast<void*>(::GetProcAddress(psapi, "GetModuleFileNameExW")));
    const DWORD length = moduleName ? moduleName(process, nullptr, path.data(), static_cast<DWORD>(path.size())) : 0;
    result.assign(path.data(), length);
    ::FreeLibrary(psapi);
  }
  ::CloseHandle(process);
  return result;
}

struct PickState {
  std::optional<Point> pressed;
  bool done = false;
};

LRESULT CALLBACK OverlayProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<PickState*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (state) {
    switch (message) {
      case WM_LBUTTONDOWN: {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ::ClientToScreen(window, &point);
        state->pressed = Point{point.x, point.y};
        return 0;
      }
      case WM_LBUTTONUP:
        // The release too, or it would reach the window below once the overlay is gone.
        if (state->pressed) state->done = true;
        return 0;
      case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
          state->pressed.reset();
          state->done = true;
        }
        return 0;
      case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
          state->pressed.reset();
          state->done = true;
        }
        break;
      case WM_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32515)));  // IDC_CROSS
        return TRUE;
      default: break;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::optional<std::string> ProgramAtPoint(Point point) {
  HWND window = ::WindowFromPoint(POINT{point.x, point.y});
  if (!window) return std::nullopt;
  if (HWND root = ::GetAncestor(window, GA_ROOT)) window = root;
  DWORD processId = 0;
  ::GetWindowThreadProcessId(window, &processId);
  if (processId == 0) return std::nullopt;
  const std::wstring path = ImagePath(processId);
  const std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
  if (name.empty()) return std::nullopt;
  BOOL lossy = FALSE;
  const int size = ::WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0,
                                         nullptr, &lossy);
  if (size <= 0 || lossy) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, name.data(), static_cast<int>(name.size()), text.data(), size, nullptr, nullptr);
  return text;
}

std::optional<Point> PickScreenPoint() {
  const auto setLayered = reinterpret_cast<SetLayeredAttributesFunction>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetLayeredWindowAttributes")));
  // Without layered windows the overlay would hide the screen it is to point at.
  if (!setLayered) return std::nullopt;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW overlayClass{};
  overlayClass.cbSize = sizeof(overlayClass);
  overlayClass.lpfnWndProc = OverlayProcedure;
  overlayClass.hInstance = instance;
  overlayClass.lpszClassName = kOverlayClass;
  ::RegisterClassExW(&overlayClass);  // a second registration fails harmlessly

  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  int width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
  int height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (width <= 0 || height <= 0) {
    width = ::GetSystemMetrics(SM_CXSCREEN);
    height = ::GetSystemMetrics(SM_CYSCREEN);
  }
  HWND overlay = ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW, kOverlayClass, L"",
                                   WS_POPUP, left, top, width, height, nullptr, nullptr, instance, nullptr);
  if (!overlay) return std::nullopt;
  PickState state;
  ::SetWindowLongPtrW(overlay, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  // Alpha 1 of 255: invisible to the eye, yet a window that takes the clicks.
  setLayered(overlay, 0, 1, kLayeredAlphaFlag);
  ::ShowWindow(overlay, SW_SHOW);
  ::SetForegroundWindow(overlay);
  ::SetFocus(overlay);
  MSG message{};
  while (!state.done) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      ::PostQuitMessage(static_cast<int>(message.wParam));  // for the program's own loop
      state.pressed.reset();
      break;
    }
    if (got < 0) break;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::SetWindowLongPtrW(overlay, GWLP_USERDATA, 0);
  ::DestroyWindow(overlay);
  return state.done ? state.pressed : std::nullopt;
}

}  // namespace ostrel::platform::win32
