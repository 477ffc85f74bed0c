#pragma once
// Two orders of the controls in a window. On screen, controls whose bounds overlap clip each
// other and the later one in the form's design is on top, so that neither paints over the other
// and every control reads whole. The keyboard's Tab follows each window's TabOrder instead,
// entering a group box's controls where the group box stands, whatever the Z-order.
#include "toolkit/win32/windows_api.h"

namespace ostrel::toolkit::win32 {

// Puts the controls in parent into the Z-order of the design: each later control above the
// earlier ones, each companion window just above its control.
void ArrangeZOrder(HWND parent);

// The next (or, backwards, the previous) visible and enabled tab stop of the form after current,
// wrapping round; the first (or the last) when current is none of them. Null when there is none.
HWND NextTabStop(HWND form, HWND current, bool backwards);

}  // namespace ostrel::toolkit::win32
