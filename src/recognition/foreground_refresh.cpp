#include "recognition/foreground_refresh.h"

namespace ostrel::recognition {

void ShuffleForeground(platform::WindowSystem& windows, platform::WindowHandle intermediate,
                       platform::WindowHandle& savedForeground) {
  savedForeground = windows.GetForegroundWindow();
  windows.SetForegroundWindow(intermediate);
  windows.SetForegroundWindow(savedForeground);
}

void ForegroundRefresh(platform::WindowSystem& windows, platform::WindowHandle& savedForeground) {
  ShuffleForeground(windows, windows.GetDesktopWindow(), savedForeground);
}

}  // namespace ostrel::recognition
