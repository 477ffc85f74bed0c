/*
 * Forwards to the system and converts between its POINT and the platform's Point; nothing is
 * cached, so each call works on the current cursor or screen metrics.
 */
#include "platform/win32/win32_cursor_and_screen.h"

#include "platform/win32/windows_api.h"

namespace ostrel::platform::win32 {

Point Win32CursorAndScreen::GetCursorPos() {
  POINT position{};
  if (!::GetCursorPos(&position)) return Point{};
  return Point{position.x, position.y};
}

void Win32CursorAndScreen::SetCursorPos(Point position) { ::SetCursorPos(position.x, position.y); }

std::int32_t Win32CursorAndScreen::ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

std::int32_t Win32CursorAndScreen::ScreenHeight() { return ::GetSystemMetrics(SM_CYSCREEN); }

}  // namespace ostrel::platform::win32
