#include "model/direction.h"

#include <cmath>
#include <numbers>

namespace ostrel::model {

namespace {

// The recognizer replaces a zero dx by this, so a vertical move counts as having a positive dx.
constexpr float ZeroGuard = 1e-7f;
// The recorder always adds this to dx, which keeps its divisor away from zero and decides diagonals.
constexpr double RecorderOffset = 0.1;

// Degrees of the principal arctangent; the multiplication by 180 comes before the division by pi.
double ArctangentDegrees(double quotient) { return std::atan(quotient) * 180.0 / std::numbers::pi; }

}  // namespace

double RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5) return lower + 1.0;
  if (fraction < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

bool IsStep(std::int32_t dx, std::int32_t dy) {
  const double fdx = static_cast<float>(dx);
  const double fdy = static_cast<float>(dy);
  return std::sqrt(fdx * fdx + fdy * fdy) > StepDistance;
}

Direction MatchDirection(Point from, Point to) {
  float dx = static_cast<float>(std::int64_t{to.x} - from.x);
  const float dy = static_cast<float>(std::int64_t{from.y} - to.y);
  if (dx == 0.0f) dx = ZeroGuard;
  const double t = ArctangentDegrees(static_cast<double>(dy) / static_cast<double>(dx));
  float a = static_cast<float>(RoundHalfEven(t));
  if (dx < 0.0f) {
    a += 180.0f;
  } else if (dy < 0.0f) {
    a += 360.0f;
  }
  return static_cast<Direction>(a);
}

Direction QuantisedDirection(std::int32_t dx, std::int32_t dy) {
  const float fdx = static_cast<float>(dx);
  const float fdy = static_cast<float>(dy);
  const float t = static_cast<float>(
      ArctangentDegrees(static_cast<double>(fdy) / (static_cast<double>(fdx) + RecorderOffset)));
  float a = static_cast<float>(RoundHalfEven(static_cast<double>(t) / AngleStep) * AngleStep);
  if (fdx < 0.0f) {
    a += 180.0f;
  } else if (fdy < 0.0f) {
    a += 360.0f;
  }
  if (a == 360.0f) a = 0.0f;
  return static_cast<Direction>(a);
}

}  // namespace ostrel::model
