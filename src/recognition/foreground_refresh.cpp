/*
 * Reads the current foreground window before giving the foreground away, so the same window can
 * take it back. The context overloads first check for an open menu and otherwise store that window
 * in context.SavedForeground.
 */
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

void ShuffleForeground(ProgramContext& context, platform::WindowHandle intermediate) {
  // With a menu open the function returns before the shuffle, so SavedForeground keeps its earlier
  // value.
  if (context.flags.MenuOpen) {
    context.platform.windows.SetForegroundWindow(context.MenuForeground);
    return;
  }
  ShuffleForeground(context.platform.windows, intermediate, context.SavedForeground);
}

void ForegroundRefresh(ProgramContext& context) {
  ShuffleForeground(context, context.platform.windows.GetDesktopWindow());
}

}  // namespace ostrel::recognition
