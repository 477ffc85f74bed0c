/*
 * Keeps waypoints sorted by time beside the latest position the program set, and finds the cursor
 * by comparing their times. Asking for a position changes nothing, so it can be repeated freely.
 */
#include "platform/sim/cursor_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ostrel::platform::sim {

CursorPath& CursorPath::At(Milliseconds time, Point position) {
  waypoints_.emplace(time, position);  // a multimap inserts equal keys after the existing ones
  return *this;
}

CursorPath& CursorPath::LineTo(Point to, std::int32_t stepPixels, Milliseconds stepInterval) {
  if (waypoints_.empty()) throw std::logic_error("CursorPath::LineTo needs a waypoint to start from");
  if (stepPixels <= 0 || stepInterval == 0) {
    throw std::logic_error("CursorPath::LineTo needs a positive step and interval");
  }
  const auto [startTime, from] = *std::prev(waypoints_.end());
  const double dx = static_cast<double>(to.x) - from.x;
  const double dy = static_cast<double>(to.y) - from.y;
  const double length = std::hypot(dx, dy);
  // From (0, 0) at time 100 to (10, 0) with step 4 and interval 5, length 10 gives 3 steps: (4, 0)
  // at 105, (8, 0) at 110 and (10, 0) at 115. A zero length gives no steps, so nothing is added or
  // divided by zero.
  const auto steps = static_cast<Milliseconds>(std::ceil(length / stepPixels));
  for (Milliseconds step = 1; step <= steps; ++step) {
    const double share = std::min(1.0, static_cast<double>(step) * stepPixels / length);
    const Point position = step == steps
                               ? to
                               : Point{static_cast<std::int32_t>(std::lround(from.x + dx * share)),
                                       static_cast<std::int32_t>(std::lround(from.y + dy * share))};
    At(startTime + step * stepInterval, position);
  }
  return *this;
}

Milliseconds CursorPath::LastTime() const {
  return waypoints_.empty() ? 0 : std::prev(waypoints_.end())->first;
}

void CursorPath::Set(Milliseconds now, Point position) { lastSet_ = SetPosition{now, position}; }

Point CursorPath::Position(Milliseconds now) const {
  const auto after = waypoints_.upper_bound(now);
  const bool waypointDue = after != waypoints_.begin();
  // With waypoints at 100 and 200 and a set at 150, the set answers for 199 and the waypoint for
  // 200.
  if (lastSet_ && (!waypointDue || lastSet_->time >= std::prev(after)->first)) {
    return lastSet_->position;
  }
  return waypointDue ? std::prev(after)->second : Point{};
}

}  // namespace ostrel::platform::sim
