#include "platform/win32/window_program.h"

#include "platform/win32/windows_api.h"

#include "kelvo/process_image_name.h"

namespace ostrel::platform::win32 {
namespace {

// The pointing in progress: the hooks run on the thread that pumps in PickScreenPoint.
struct Pointing {
  std::optional<Point> pressed;
  bool cancelled = false;  // Esc came while the button was down: its release still ends it
  bool escapeDown = false;
  bool done = false;
  DWORD thread = 0;
};
Pointing* pointing = nullptr;

void EndPointing() {
  pointing->done = true;
  ::PostThreadMessageW(pointing->thread, WM_NULL, 0, 0);  // GetMessage returns and sees it
}

// The left button's press and its release stop here, before every other hook and window.
LRESULT CALLBACK PointingMouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && pointing && !pointing->done) {
    const auto& info = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    if (wParam == WM_LBUTTONDOWN) {
      pointing->pressed = Point{info.pt.x, info.pt.y};
      return 1;
    }
    // A release whose press came before the pointing began is not the click.
    if (wParam == WM_LBUTTONUP && pointing->pressed) {
      if (pointing->cancelled) pointing->pressed.reset();
      EndPointing();
      return 1;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Esc, down and up, ends the pointing and reaches no window.
LRESULT CALLBACK PointingKeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && pointing) {
    const auto& info = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (info.vkCode == VK_ESCAPE) {
      const bool press = wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN;
      if (press && !pointing->done) {
        pointing->escapeDown = true;
        pointing->cancelled = true;
        // A press taken already keeps the hooks until its release, which no window may get
        // without the press.
        if (!pointing->pressed) EndPointing();
        return 1;
      }
      if (!press && pointing->escapeDown) {
        pointing->escapeDown = false;
        return 1;
      }
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::optional<std::string> ProgramAtPoint(Point point) {
  const DWORD processId = kelvo::ProcessAtPoint(POINT{point.x, point.y});
  if (processId == 0) return std::nullopt;
  HANDLE process = kelvo::OpenProcessToQuery(processId, 0);
  if (!process) return std::nullopt;
  std::optional<std::string> name = kelvo::ProcessImageName(process);
  ::CloseHandle(process);
  return name;
}

std::optional<Point> PickScreenPoint() {
  if (pointing) return std::nullopt;  // a pointing asked for inside another
  Pointing state;
  state.thread = ::GetCurrentThreadId();
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  HHOOK mouse = ::SetWindowsHookExW(WH_MOUSE_LL, PointingMouseHook, instance, 0);
  HHOOK keyboard = ::SetWindowsHookExW(WH_KEYBOARD_LL, PointingKeyboardHook, instance, 0);
  if (mouse && keyboard) {
    pointing = &state;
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
    // The release of an Esc that ended it still comes: the hook stays until it has passed, for a
    // moment at most.
    const DWORD start = ::GetTickCount();
    while (state.escapeDown && ::GetTickCount() - start < 500) {
      if (::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
          if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            state.escapeDown = false;
            break;
          }
          ::TranslateMessage(&message);
          ::DispatchMessageW(&message);
        }
      }
    }
    pointing = nullptr;
  }
  if (mouse) ::UnhookWindowsHookEx(mouse);
  if (keyboard) ::UnhookWindowsHookEx(keyboard);
  return state.done ? state.pressed : std::nullopt;
}

}  // namespace ostrel::platform::win32
