#pragma once
// Direction geometry: when a cursor move counts as a step, the direction the recognizer measures to
// the whole degree, the direction the recorder snaps to one of twelve, and the match of a measured
// direction against a stored step. Move vectors have dy positive upwards (screen y is turned over).
#include <cstdint>

#include "base/screen_geometry.h"

namespace ostrel::model {

using geometry::Point;  // a whole-pixel screen position

// A whole number of degrees: 0 right, 90 up, 180 left, 270 down.
using Direction = std::int32_t;

inline constexpr float StepDistance = 20.0f;        // pixels; a move is a step when longer than this
inline constexpr std::int32_t MatchTolerance = 45;  // degrees; bound of the match test, strict
inline constexpr std::int32_t AngleStep = 30;       // degrees; spacing of recorded directions

// True when the move vector is longer than StepDistance; exactly 20 pixels is no step.
bool IsStep(std::int32_t dx, std::int32_t dy);

// The recognizer's direction of the move from `from` to `to`: whole degrees, 0 to 360 inclusive
// (360 is not folded to 0).
Direction MatchDirection(Point from, Point to);

// The recorder's direction of a move vector: one of 0, 30, ..., 330.
Direction QuantisedDirection(std::int32_t dx, std::int32_t dy);

// The tolerance test of a stored step against a measured direction. Only the +360 wrap is tried,
// so a stored 330 does not accept 0 to 14 while a stored 0 accepts 316 to 360.
bool DirectionMatches(Direction stored, Direction measured);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 1.5 -> 2, -0.5 -> 0).
double RoundHalfEven(double value);

}  // namespace ostrel::model
