// The preview's arithmetic that the canvas does not show: where the cursor lies on the image and
// how far one replay sub-move goes.
#include "recording/preview_geometry.h"

#include <gtest/gtest.h>

namespace ostrel::recording {
namespace {

struct CursorCase {
  const char* name;
  Rect window;
  std::int32_t clientWidth, clientHeight;
  Point cursor, expected;
};
void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }

class CursorOnImage : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorOnImage, TakesTheWholeFrameOffAndAddsFive) {
  const CursorCase& c = GetParam();
  EXPECT_EQ(CursorToImage(c.cursor, c.window, c.clientWidth, c.clientHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Recording, CursorOnImage,
    ::testing::Values(
        // Classic metrics: 8 px of side borders, 34 px of caption and borders.
        CursorCase{"ClassicFrameAtOrigin", {0, 0, 596, 404}, 588, 370, {100, 100}, {97, 71}},
        // Wine's metrics, the window centred on a 1024 x 768 screen.
        CursorCase{"WineFrameCentred", {214, 182, 810, 586}, 588, 377, {300, 250}, {83, 46}},
        // Left of and above the window the image coordinates go negative.
        CursorCase{"OutsideTheWindow", {214, 182, 810, 586}, 588, 377, {0, 0}, {-217, -204}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReplayCase {
  Direction direction;
  std::int32_t scale;
  Point expected;
};

TEST(ReplayMove, IsAFifthOfTheStepRoundedAfterTheDivision) {
  const ReplayCase cases[] = {
      {0, 15, {3, 0}},   {90, 15, {0, -3}}, {180, 15, {-3, 0}}, {270, 15, {0, 3}},
      {0, 2, {0, 0}},    {90, 1, {0, 0}},   {0, 3, {1, 0}},     {180, 30, {-6, 0}},
      {0, 0, {0, 0}},    {0, -15, {-3, 0}},
  };
  for (const ReplayCase& c : cases) {
    EXPECT_EQ(ReplayMove(c.direction, c.scale), c.expected)
        << "direction " << c.direction << ", scale " << c.scale;
  }
}

}  // namespace
}  // namespace ostrel::recording
