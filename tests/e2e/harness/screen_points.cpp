/*
 * Converts points by adding up offsets: a control's position leads to the main window's client
 * area, and the window's borders lead from there to the screen.
 */
#include "e2e/harness/screen_points.h"

namespace ostrel::e2e {

Point MainClientToScreen(const WindowSnapshot& window, Point client) {
  const MainWindowRecord& main = window.window;
  // Outer 408x330 around client 400x300: border 4, client top 330 - 300 - 4 = 26 below the outer
  // top.
  const int border = (main.outer.width - main.clientWidth) / 2;
  return {main.outer.left + border + client.x,
          main.outer.top + main.outer.height - main.clientHeight - border + client.y};
}

Point ControlClientToScreen(const WindowSnapshot& window, const ControlRecord& control, Point client, int edge) {
  return MainClientToScreen(window, {control.bounds.left + edge + client.x, control.bounds.top + edge + client.y});
}

Point ControlCentre(const WindowSnapshot& window, const ControlRecord& control) {
  return ControlClientToScreen(window, control, {control.bounds.width / 2, control.bounds.height / 2}, 0);
}

}  // namespace ostrel::e2e
