#include "platform/win32/win32_clock.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

std::uint32_t Win32Clock::GetTickCount() { return ::GetTickCount(); }

void Win32Clock::Sleep(std::uint32_t milliseconds) { ::Sleep(milliseconds); }

}  // namespace ostrel::platform::win32
