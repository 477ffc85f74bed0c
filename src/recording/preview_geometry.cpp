#include "recording/preview_geometry.h"

#include <cmath>
#include <numbers>

namespace ostrel::recording {

namespace {

// Degrees to radians: divided by 180 first, then times pi, at extended precision; the native and
// the Windows build then round every step of a recorded direction alike.
long double Radians(std::int64_t degrees) {
  return static_cast<long double>(degrees) / 180.0L * std::numbers::pi_v<long double>;
}

// Nearest whole number, an exact half going to the even neighbour. Kept at extended precision:
// narrowing first could turn a value just below a half into the half itself.
std::int64_t Nearest(long double value) {
  const long double lower = std::floor(value);
  const long double fraction = value - lower;
  const auto whole = static_cast<std::int64_t>(lower);
  if (fraction > 0.5L) return whole + 1;
  if (fraction < 0.5L) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

// The image is far smaller than a 32-bit coordinate; a silly scale merely wraps instead of
// overflowing.
std::int32_t Coordinate(std::int64_t value) { return static_cast<std::int32_t>(value); }

Point Offset(Point from, std::int64_t dx, std::int64_t dy) {
  return {Coordinate(from.x + dx), Coordinate(from.y + dy)};
}

Point StrokeEnd(Point from, std::int64_t degrees, long double length) {
  const long double radians = Radians(degrees);
  return Offset(from, Nearest(length * std::cos(radians)), -Nearest(length * std::sin(radians)));
}

}  // namespace

Point StepEnd(Point start, Direction direction, std::int32_t scale) {
  return StrokeEnd(start, direction, static_cast<long double>(scale));
}

std::array<Point, 2> ArrowheadEnds(Point stepEnd, Direction direction) {
  return {StrokeEnd(stepEnd, std::int64_t{direction} + ArrowheadAngle, ArrowheadLength),
          StrokeEnd(stepEnd, std::int64_t{direction} - ArrowheadAngle, ArrowheadLength)};
}

Point ReplayMove(Direction direction, std::int32_t scale) {
  const long double radians = Radians(direction);
  const long double length = static_cast<long double>(scale);
  return {Coordinate(Nearest(std::cos(radians) * length / ReplayDivisor)),
          Coordinate(-Nearest(std::sin(radians) * length / ReplayDivisor))};
}

Rect MarkerBox(Point startPoint) {
  const Point topLeft = Offset(startPoint, -3, -3);
  const Point bottomRight = Offset(startPoint, 3, 3);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Point CursorToImage(Point cursor, Rect windowBounds, std::int32_t clientWidth, std::int32_t clientHeight) {
  const std::int64_t frameWidth = std::int64_t{windowBounds.Width()} - clientWidth;
  const std::int64_t frameHeight = std::int64_t{windowBounds.Height()} - clientHeight;
  return {Coordinate(std::int64_t{cursor.x} - windowBounds.left - frameWidth + 5),
          Coordinate(std::int64_t{cursor.y} - windowBounds.top - frameHeight + 5)};
}

}  // namespace ostrel::recording
