#include "platform/win32/win32_clock.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

std::uint32_t Win32Clock::GetTickCount() { return ::GetTickCount(); }

void Win32Clock::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

// Only input that came since the thread last read its queue ends the wait: one posted between the
// pump and the wait still ends it at once, and one already seen cannot turn it into a busy loop.
bool Win32Clock::WaitForMessage(std::uint32_t milliseconds) {
  return ::MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT) == WAIT_OBJECT_0;
}

}  // namespace ostrel::platform::win32
