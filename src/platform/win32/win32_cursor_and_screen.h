#pragma once
// The real cursor and the primary screen's size.
#include "platform/platform.h"

namespace ostrel::platform::win32 {

class Win32CursorAndScreen final : public CursorAndScreen {
 public:
  Point GetCursorPos() override;  // (0, 0) when the call fails (no desktop access)
  void SetCursorPos(Point position) override;
  std::int32_t ScreenWidth() override;   // GetSystemMetrics(SM_CXSCREEN)
  std::int32_t ScreenHeight() override;  // GetSystemMetrics(SM_CYSCREEN)
};

}  // namespace ostrel::platform::win32
