#pragma once
// The foreground shuffle: hand the foreground to another window and take it back, so that the
// window the user works in is active again after a launch or a replayed click.
#include "platform/platform.h"

namespace ostrel::recognition {

// Remembers the foreground window in `savedForeground`, makes `intermediate` the foreground window,
// then the remembered one again. The results of the calls are not looked at.
void ShuffleForeground(platform::WindowSystem& windows, platform::WindowHandle intermediate,
                       platform::WindowHandle& savedForeground);

// The shuffle through the desktop window.
void ForegroundRefresh(platform::WindowSystem& windows, platform::WindowHandle& savedForeground);

}  // namespace ostrel::recognition
