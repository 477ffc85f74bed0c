#pragma once
// Screen points of the live window's controls, from what the probe reads back: where real input
// must go to land on a row, a field or a button.
#include "e2e/harness/probe_records.h"
#include "e2e/harness/x_input.h"

namespace ostrel::e2e {

// The screen point of `client`, a point of the main window's client area. The side borders are
// equal and the bottom border is as wide as a side one.
Point MainClientToScreen(const WindowSnapshot& window, Point client);

// The screen point of a point of the control's own client area; `edge` is the width of its
// border (2 for the sunken edge of lists and edit fields). The control sits in the main window.
Point ControlClientToScreen(const WindowSnapshot& window, const ControlRecord& control, Point client, int edge);

// The middle of the control.
Point ControlCentre(const WindowSnapshot& window, const ControlRecord& control);

}  // namespace ostrel::e2e
