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

// A layered, all but transparent window over the whole screen takes the next left click (press and
// release) so that no window below gets it, under a cross cursor; Esc, or another window taking
// the foreground, cancels. Messages of every window of the thread are handled meanwhile.
std::optional<Point> PickScreenPoint();

}  // namespace ostrel::platform::win32
