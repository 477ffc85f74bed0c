#pragma once
// The simulated cursor: a path of waypoints in virtual time that the test lays out in advance,
// and the program's own SetCursorPos calls on top of it.
//
// The rule, at virtual time `now`: take the waypoint due last (the latest time at or before
// `now`; among waypoints of one time the one added last). If the program set the cursor at that
// waypoint's time or later, the set position wins until the next waypoint comes due; otherwise
// the waypoint's position holds. Before any waypoint or set the cursor is at (0, 0).
// So a set at the very time of a waypoint wins: the program acts after the user's move of that
// millisecond.
#include <cstdint>
#include <map>
#include <optional>

#include "base/screen_geometry.h"
#include "platform/sim/call_log.h"

namespace ostrel::platform::sim {

using geometry::Point;

class CursorPath {
 public:
  // A waypoint: the cursor is at `position` from `time` on, until the next one.
  CursorPath& At(Milliseconds time, Point position);
  // A straight path from the latest waypoint to `to`: one waypoint every `stepInterval` ms (the
  // first one interval after the latest waypoint), each `stepPixels` further along the line
  // (rounded to whole pixels), the last one exactly at `to`. Throws std::logic_error without a
  // waypoint to start from, or when stepPixels or stepInterval is not positive.
  CursorPath& LineTo(Point to, std::int32_t stepPixels, Milliseconds stepInterval);
  // The time of the latest waypoint (0 when there is none).
  Milliseconds LastTime() const;

  // The program's SetCursorPos, already clamped to the screen.
  void Set(Milliseconds now, Point position);
  Point Position(Milliseconds now) const;

 private:
  struct SetPosition {
    Milliseconds time;
    Point position;
  };
  std::multimap<Milliseconds, Point> waypoints_;  // equal times keep the order they were added
  std::optional<SetPosition> lastSet_;
};

}  // namespace ostrel::platform::sim
