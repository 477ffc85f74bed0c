#pragma once
// Which program a window on the screen belongs to, and a click that points at one.
#include <optional>
#include <string>

#include "platform/platform.h"

namespace ostrel::platform::win32 {

// The file name of the process image of the top-level window at the screen point, in the system
// code page; nothing when there is no window, the process cannot be opened, or its name has
// characters the code page cannot hold (no stored name could spell it).
std::optional<std::string> ProgramAtPoint(Point point);

// The next left click anywhere (press and release), taken by low-level hooks of the calling thread
// so that no window and no other hook gets it; Esc cancels. The thread's messages are handled
// meanwhile, which is also what keeps its hooks answering.
std::optional<Point> PickScreenPoint();

}  // namespace ostrel::platform::win32
