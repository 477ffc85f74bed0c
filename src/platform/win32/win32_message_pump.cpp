#include "platform/win32/win32_message_pump.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

void Win32MessagePump::ProcessMessages() {
  // The wide forms: the program's windows are Unicode windows (their texts are shown through the
  // wide API), and typed characters reach them without a trip through the ANSI code page.
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace ostrel::platform::win32
