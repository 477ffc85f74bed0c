#pragma once
// Real input through xdotool: X events that Wine turns into Windows input, seen by the
// program's low-level hooks as on Windows. Coordinates are screen coordinates (the virtual
// desktop sits at 0, 0).
#include <string>
#include <string_view>
#include <vector>

#include "e2e/harness/wine_session.h"

namespace ostrel::e2e {

enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class XInput {
 public:
  explicit XInput(WineSession& session) : session_(session) {}

  // Each throws std::runtime_error when xdotool fails.
  void MouseMove(Point to);
  void MouseDown(MouseButton button);
  void MouseUp(MouseButton button);
  // Press at `from`, wait pressDelayMs, move through `path` with stepDelayMs before each further
  // move and before the release: one xdotool run, so that the pace is xdotool's own and not that
  // of starting it for each event.
  void Drag(MouseButton button, Point from, const std::vector<Point>& path, int pressDelayMs,
            int stepDelayMs);
  // count clicks delayMs apart (two at 100 ms: a double-click).
  void Click(MouseButton button, int count = 1, int delayMs = 100);
  // X key names, e.g. "Escape", "BackSpace", "shift+a"; several separated by blanks.
  void Key(std::string_view keys);
  void Type(std::string_view utf8Text);
  Point PointerLocation();
  // Whether the X server shows a window of exactly that title (a Wine top-level window's X
  // window is named by its caption) as mapped: from then on a click on it reaches it, and not
  // the desktop behind it.
  bool WindowShown(std::string_view title);

 private:
  std::string Run(std::vector<std::string> arguments);

  WineSession& session_;
};

}  // namespace ostrel::e2e
