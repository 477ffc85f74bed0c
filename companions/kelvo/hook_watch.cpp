#include "kelvo/hook_watch.h"

#include "kelvo/test_route.h"

namespace ostrel::kelvo {
namespace {

constexpr UINT_PTR kCheckTimer = 1;
constexpr UINT kCheckInterval = 1000;  // milliseconds

WatchHandlers watchHandlers;

LRESULT CALLBACK WatchProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kCheckTimer) watchHandlers.check(false);
      return 0;
    case WM_POWERBROADCAST:
      if (wParam == PBT_APMRESUMEAUTOMATIC) watchHandlers.check(true);
      return TRUE;
    default:
#ifdef OSTREL_KELVO_TEST_ROUTE
      if (message == DropMouseHookMessage) {
        watchHandlers.dropMouseHook();
        return 0;
      }
      if (message == ReinstallCountMessage) return static_cast<LRESULT>(watchHandlers.reinstalls());
      if (message == StallThreadMessage) {
        ::Sleep(static_cast<DWORD>(wParam));
        return 0;
      }
#endif
      return ::DefWindowProcW(window, message, wParam, lParam);
  }
}

// A message-only window hears no broadcast, so the resume is asked for by name; systems before
// the call existed have the once-a-second check alone, which finds dropped hooks as well.
void AskForResumeNotice(HWND window) {
  using Register = HANDLE(WINAPI*)(HANDLE, DWORD);
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return;
  // Through a plain function pointer type, which any function pointer converts to and from.
  const auto registerNotice = reinterpret_cast<Register>(
      reinterpret_cast<void (*)()>(::GetProcAddress(user32, "RegisterSuspendResumeNotification")));
  if (registerNotice != nullptr) registerNotice(window, DEVICE_NOTIFY_WINDOW_HANDLE);
}

}  // namespace

bool StartWatch(HMODULE library, WatchHandlers handlers) {
  watchHandlers = handlers;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WatchProcedure;
  windowClass.hInstance = library;
  windowClass.lpszClassName = WatchWindowClass;
  if (::RegisterClassW(&windowClass) == 0 && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  const HWND window = ::CreateWindowExW(0, WatchWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                        nullptr, library, nullptr);
  if (window == nullptr) return false;
  AskForResumeNotice(window);
  return ::SetTimer(window, kCheckTimer, kCheckInterval, nullptr) != 0;
}

}  // namespace ostrel::kelvo
