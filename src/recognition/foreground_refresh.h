#pragma once
// The foreground shuffle: hand the foreground to another window and take it back, so that the
// window the user works in is active again after a launch or a replayed click.
#include "context/program_context.h"
#include "platform/platform.h"

namespace ostrel::recognition {

// Remembers the foreground window in `savedForeground`, makes `intermediate` the foreground window,
// then the remembered one again. The results of the calls are not looked at.
void ShuffleForeground(platform::WindowSystem& windows, platform::WindowHandle intermediate,
                       platform::WindowHandle& savedForeground);

// The shuffle through the desktop window.
void ForegroundRefresh(platform::WindowSystem& windows, platform::WindowHandle& savedForeground);

// The program's shuffles. While one of its menus is open the foreground goes back to the window
// that had it when the menu opened instead: the menu's loop hears Esc and the clicks elsewhere
// only while its owner is in front.
void ShuffleForeground(ProgramContext& context, platform::WindowHandle intermediate);
void ForegroundRefresh(ProgramContext& context);

}  // namespace ostrel::recognition
