#pragma once
// A file drop made by the demo itself, as the shell makes one, so the drop path of the command
// list can be tried without dragging from another program.
#include <string>

#include "platform/platform.h"

namespace ostrel::toolkit::win32::demo {

// Posts WM_DROPFILES with one 8-bit path dropped at (x, y), client coordinates of window.
void PostDroppedFile(platform::WindowHandle window, const std::string& path, int x, int y);

}  // namespace ostrel::toolkit::win32::demo
