#include "toolkit/win32/message_pump.h"

#include "toolkit/win32/navigation_keys.h"

namespace ostrel::toolkit::win32 {

void HandleQueuedMessage(const MSG& message) {
  if (HandleNavigationKey(message)) return;
  // The wide forms: the windows are Unicode windows, and a typed character reaches them without
  // a trip through the code page.
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void WindowMessagePump::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    HandleQueuedMessage(message);
  }
}

}  // namespace ostrel::toolkit::win32
