#pragma once
// The arithmetic of the preview and the replay: where a drawn step ends, where its arrowhead's
// strokes end, how far one replay sub-move goes, where the start marker sits and where the cursor
// lies on the preview image. Angles are whole degrees (0 right, 90 up); image y grows downwards,
// so an upward step decreases y. Sines and cosines are taken at extended precision and rounded to
// the nearest whole pixel, an exact half going to the even one.
#include <array>
#include <cstdint>

#include "base/screen_geometry.h"
#include "model/direction.h"

namespace ostrel::recording {

using geometry::Point;
using geometry::Rect;
using model::Direction;

// Length of each of the arrowhead's two strokes, and their angle back from the step's direction.
inline constexpr std::int32_t ArrowheadLength = 5;
inline constexpr std::int32_t ArrowheadAngle = 160;
// A replayed step is shown as this many cursor positions, each a fifth of the drawn length on.
inline constexpr std::int32_t ReplaySubMoves = 6;
inline constexpr std::int32_t ReplayDivisor = 5;

// The end of a step of `scale` pixels from `start` in `direction`.
Point StepEnd(Point start, Direction direction, std::int32_t scale);

// The ends of the arrowhead's strokes at a step's end: first at direction + 160 degrees, then at
// direction - 160 degrees.
std::array<Point, 2> ArrowheadEnds(Point stepEnd, Direction direction);

// How far one replay sub-move puts the cursor on: the step's length divided by 5 before rounding,
// so that scales 1 and 2 give no move at all.
Point ReplayMove(Direction direction, std::int32_t scale);

// The box of the start marker's ellipse around the start point: 3 pixels to each side, right and
// bottom edge left out as the canvas does.
Rect MarkerBox(Point startPoint);

// The cursor's screen position on the preview image, from the main window's outer rectangle and
// client size: the whole frame (both side borders; the caption with the top and bottom borders)
// is taken off and 5 pixels added.
Point CursorToImage(Point cursor, Rect windowBounds, std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace ostrel::recording
