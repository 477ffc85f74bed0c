/*
 * Checks how a mouse move becomes a direction in degrees and when that counts as a stored one.
 * IsStep decides whether a move is long enough, MatchDirection measures it to the degree,
 * QuantisedDirection rounds it to a multiple of 30, and DirectionMatches compares a stored
 * direction with a measured one. Angles run anticlockwise from the right with y upwards, whereas
 * points have y downwards. The same formulas in extended precision serve as the reference.
 */
#include "model/direction.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace ostrel::model {
namespace {

// dx and dy with dy positive upwards; MatchDirection takes the two points of such a move.
Direction Measure(std::int32_t dx, std::int32_t dy) { return MatchDirection(Point{0, 0}, Point{dx, -dy}); }

struct WorkedExample {
  std::int32_t dx, dy;
  bool step;
  Direction measured, quantised;
};

// (21, -10) measures atan(-10/21) = -25.46, rounded to -25 and turned to 335; in units of 30 it is
// about -0.85, rounded to -1, hence 330. (30, -1) measures 358 but quantises to 0, since 360 is
// folded back.
TEST(Direction, WorkedExamples) {
  const std::vector<WorkedExample> examples = {
      {50, 0, true, 0, 0},       {0, 40, true, 90, 90},     {-30, 0, true, 180, 180},
      {0, -30, true, 270, 270},  {20, 11, true, 29, 30},    {26, 7, true, 15, 30},
      {21, -10, true, 335, 330}, {-21, -12, true, 210, 210}, {30, -1, true, 358, 0},
      {114, -1, true, 359, 0},   {115, -1, true, 360, 0},   {15, 15, true, 45, 30},
      {-15, 15, true, 135, 120},
  };
  for (const auto& e : examples) {
    SCOPED_TRACE(::testing::Message() << "(" << e.dx << ", " << e.dy << ")");
    EXPECT_EQ(IsStep(e.dx, e.dy), e.step);
    EXPECT_EQ(Measure(e.dx, e.dy), e.measured);
    EXPECT_EQ(QuantisedDirection(e.dx, e.dy), e.quantised);
  }
}

TEST(Direction, StepNeedsMoreThanTwentyPixels) {
  EXPECT_FALSE(IsStep(20, 0));
  EXPECT_FALSE(IsStep(12, 16));
  EXPECT_FALSE(IsStep(0, -20));
  EXPECT_FALSE(IsStep(0, 0));
  EXPECT_TRUE(IsStep(21, 0));
  EXPECT_TRUE(IsStep(20, 1));
  EXPECT_TRUE(IsStep(-12, -17));
}

// Diagonals lie halfway between two multiples of 30, and the 0.1 added to dx settles which one
// wins: (15, 15) gives about 44.8, so 30, while (-15, 15) gives -45.2, so -60 + 180 = 120. Just
// below the right-hand axis, (115, -1) is -0.498, which rounds to 0 and is then measured as 360.
TEST(Direction, AxesSeamAndDiagonals) {
  struct Case {
    std::int32_t dx, dy;
    Direction measured, quantised;
  };
  const std::vector<Case> cases = {
      {0, 1, 90, 90},       {0, 2500, 90, 90},   {0, -1, 270, 270},  {0, -2500, 270, 270},
      {-1, 0, 180, 180},    {-2500, 0, 180, 180}, {1, 0, 0, 0},       {2500, 0, 0, 0},
      {15, 15, 45, 30},     {-15, 15, 135, 120}, {-15, -15, 225, 240}, {15, -15, 315, 330},
      {115, -1, 360, 0},    {114, -1, 359, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.dx << ", " << c.dy << ")");
    EXPECT_EQ(Measure(c.dx, c.dy), c.measured);
    EXPECT_EQ(QuantisedDirection(c.dx, c.dy), c.quantised);
  }
}

TEST(Direction, MeasuresFromThePointsWithYTurnedOver) {
  EXPECT_EQ(MatchDirection(Point{500, 400}, Point{500, 360}), 90);   // up the screen
  EXPECT_EQ(MatchDirection(Point{500, 400}, Point{470, 400}), 180);
  EXPECT_EQ(MatchDirection(Point{-100, -100}, Point{-121, -90}), 205);
}

TEST(Direction, RoundingTakesHalvesToEven) {
  const std::vector<std::pair<double, double>> cases = {
      {2.5, 2}, {1.5, 2}, {-0.5, 0}, {0.5, 0}, {-1.5, -2}, {-2.5, -2}, {3.5, 4},
      {0.49, 0}, {0.51, 1}, {-0.51, -1}, {359.5, 360}, {-89.5, -90}, {7, 7},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

// Accepted measured directions for each stored multiple of 30, as inclusive ranges.
struct Accepted {
  Direction stored;
  std::vector<std::pair<Direction, Direction>> ranges;
};

// The loop runs to 360 inclusive because a measured direction can be 360. A match needs a distance
// under 45, directly or after adding 360: 30 against 346 gives |30 - 346 + 360| = 44. Nothing is
// tried with -360, which is why 330 has no second range starting at 0.
TEST(Direction, MatchTableOverEveryMeasuredDirection) {
  const std::vector<Accepted> table = {
      {0, {{0, 44}, {316, 360}}},   {30, {{0, 74}, {346, 360}}}, {60, {{16, 104}}},  {90, {{46, 134}}},
      {120, {{76, 164}}},           {150, {{106, 194}}},         {180, {{136, 224}}}, {210, {{166, 254}}},
      {240, {{196, 284}}},          {270, {{226, 314}}},         {300, {{256, 344}}}, {330, {{286, 360}}},
  };
  for (const auto& row : table) {
    for (Direction measured = 0; measured <= 360; ++measured) {
      bool expected = false;
      for (const auto& [low, high] : row.ranges) expected = expected || (measured >= low && measured <= high);
      EXPECT_EQ(DirectionMatches(row.stored, measured), expected) << row.stored << " against " << measured;
    }
  }
}

TEST(Direction, MatchExamples) {
  EXPECT_TRUE(DirectionMatches(330, 335));
  EXPECT_TRUE(DirectionMatches(0, 358));
  EXPECT_TRUE(DirectionMatches(0, 360));
  EXPECT_FALSE(DirectionMatches(330, 10));
  EXPECT_FALSE(DirectionMatches(330, 0));
  EXPECT_FALSE(DirectionMatches(330, 14));
  EXPECT_TRUE(DirectionMatches(90, 134));
  EXPECT_FALSE(DirectionMatches(90, 135));
  EXPECT_TRUE(DirectionMatches(30, 346));
  EXPECT_FALSE(DirectionMatches(30, 345));
}

TEST(Direction, HandEditedStepsGoThroughTheSameTest) {
  EXPECT_TRUE(DirectionMatches(-30, 10));    // |-30 - 10| = 40
  EXPECT_TRUE(DirectionMatches(-30, 300));   // |-30 - 300 + 360| = 30
  EXPECT_FALSE(DirectionMatches(390, 10));   // 380 and 740: only +360 is tried
  EXPECT_TRUE(DirectionMatches(390, 350));
  EXPECT_FALSE(DirectionMatches(INT_MIN, 0));
  EXPECT_FALSE(DirectionMatches(INT_MAX, 360));
}

// The directions computed at 80-bit extended precision, as the formulas are defined, with pi at
// that precision; the program computes them in double.
long double RoundHalfEvenExtended(long double value) {
  // floor keeps the fraction between 0 and 1 for negative values too: -2.5 gives lower -3 and
  // fraction 0.5, and as -3 is odd the result is -2.
  const long double lower = std::floor(value);
  const long double fraction = value - lower;
  if (fraction > 0.5L) return lower + 1;
  if (fraction < 0.5L) return lower;
  return std::fmod(lower, 2.0L) == 0 ? lower : lower + 1;
}
constexpr long double ExtendedPi = 3.14159265358979323846264338327950288L;

Direction ExtendedMatchDirection(std::int32_t dxPixels, std::int32_t dyPixels) {
  float dx = static_cast<float>(dxPixels);
  const float dy = static_cast<float>(dyPixels);
  // A vertical move would divide by zero; the tiny positive dx makes the angle 90 or -90 after
  // rounding and counts as the right-hand side below.
  if (dx == 0.0f) dx = 1e-7f;
  const long double t = std::atan(static_cast<long double>(dy) / dx) * 180 / ExtendedPi;
  float a = static_cast<float>(RoundHalfEvenExtended(t));
  // atan covers only -90 to 90, so left-hand moves are turned by 180 and those down and to the
  // right by 360.
  if (dx < 0) {
    a += 180;
  } else if (dy < 0) {
    a += 360;
  }
  return static_cast<Direction>(a);
}

Direction ExtendedQuantisedDirection(std::int32_t dxPixels, std::int32_t dyPixels) {
  const float dx = static_cast<float>(dxPixels);
  const float dy = static_cast<float>(dyPixels);
  // dx is whole, so dx + 0.1 is never zero. The angle is narrowed to float before the division by
  // 30, and that rounding is part of the formula.
  const float t = static_cast<float>(std::atan(static_cast<long double>(dy) / (dx + 0.1L)) * 180 / ExtendedPi);
  float a = static_cast<float>(RoundHalfEvenExtended(static_cast<long double>(t) / 30) * 30);
  if (dx < 0) {
    a += 180;
  } else if (dy < 0) {
    a += 360;
  }
  if (a == 360) a = 0;
  return static_cast<Direction>(a);
}

TEST(Direction, DoubleGivesTheExtendedDirectionsUpTo2500Pixels) {
  // Where long double is no wider than double, the reference would have no more precision than the
  // program, so the build stops.
  static_assert(sizeof(long double) > sizeof(double), "the reference needs extended precision");
  // A coarse grid over the whole range, plus every vector next to the axes and the diagonals,
  // where the rounding of the angle is closest to deciding differently.
  std::vector<std::pair<std::int32_t, std::int32_t>> vectors;
  // 556 values of dx by 455 of dy give 252,980 vectors; the loop after it adds 5001 * 5 * 4 =
  // 100,020.
  for (std::int32_t dx = -2500; dx <= 2500; dx += 9) {
    for (std::int32_t dy = -2500; dy <= 2500; dy += 11) vectors.emplace_back(dx, dy);
  }
  for (std::int32_t along = -2500; along <= 2500; ++along) {
    for (std::int32_t across = -2; across <= 2; ++across) {
      vectors.emplace_back(along, across);
      vectors.emplace_back(across, along);
      vectors.emplace_back(along, along + across);
      vectors.emplace_back(along, -along + across);
    }
  }
  int mismatches = 0;
  for (const auto& [dx, dy] : vectors) {
    if (Measure(dx, dy) != ExtendedMatchDirection(dx, dy) ||
        QuantisedDirection(dx, dy) != ExtendedQuantisedDirection(dx, dy)) {
      // Only the first ten are printed; the count goes on to the end.
      if (++mismatches <= 10) ADD_FAILURE() << "differs at (" << dx << ", " << dy << ")";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace ostrel::model
