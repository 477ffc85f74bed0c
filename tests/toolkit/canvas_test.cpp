// The preview's drawing: line pixels in every octant, excluded end pixels, box edges, the start
// marker's ellipse and bitmap resizing. Expected pixels were measured on the system's own raster
// engine (a 32-bit DIB section drawn with a cosmetic pen of width 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/image.h"

namespace ostrel::toolkit {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Scans the whole bitmap for exact matches, so a stray pixel far from the figure fails an equality
// check just as a missing one does. Being a set, the result does not depend on drawing order.
Pixels PixelsOf(const Bitmap& bitmap, Color color) {
  Pixels found;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == color) found.insert({x, y});
  return found;
}

// A line lists one pixel for each step along its longer axis: RightDown goes six across and three
// down, so it has six.
struct LineCase {
  const char* name;
  Point to;  // from (40, 40)
  Pixels expected;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class Lines : public ::testing::TestWithParam<LineCase> {};

TEST_P(Lines, SetTheSystemsPixelsWithoutTheEndPixel) {
  Bitmap bitmap(80, 80);
  Canvas canvas(bitmap);
  canvas.MoveTo(40, 40);
  canvas.LineTo(GetParam().to.x, GetParam().to.y);
  EXPECT_EQ(PixelsOf(bitmap, kBlack), GetParam().expected);
  // The pen still ends on the pixel left unset, so a further line from there sets it and joined
  // segments have no gap.
  EXPECT_EQ(canvas.PenPos(), GetParam().to);
  // Checks the table, not the canvas: a case must not list its own end pixel.
  EXPECT_FALSE(GetParam().expected.count({GetParam().to.x, GetParam().to.y}));
}

// A slope of 1/2 puts every other pixel on an exact half: the octants differ in where it goes.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, Lines,
    ::testing::Values(
        LineCase{"RightDown", {46, 43}, {{40, 40}, {41, 40}, {42, 41}, {43, 41}, {44, 42}, {45, 42}}},
        LineCase{"DownRight", {43, 46}, {{40, 40}, {40, 41}, {41, 42}, {41, 43}, {42, 44}, {42, 45}}},
        LineCase{"DownLeft", {37, 46}, {{40, 40}, {39, 41}, {39, 42}, {38, 43}, {38, 44}, {37, 45}}},
        LineCase{"LeftDown", {34, 43}, {{40, 40}, {39, 40}, {38, 41}, {37, 41}, {36, 42}, {35, 42}}},
        LineCase{"LeftUp", {34, 37}, {{40, 40}, {39, 39}, {38, 39}, {37, 38}, {36, 38}, {35, 37}}},
        LineCase{"UpLeft", {37, 34}, {{40, 40}, {39, 39}, {39, 38}, {38, 37}, {38, 36}, {37, 35}}},
        LineCase{"UpRight", {43, 34}, {{40, 40}, {40, 39}, {41, 38}, {41, 37}, {42, 36}, {42, 35}}},
        LineCase{"RightUp", {46, 37}, {{40, 40}, {41, 39}, {42, 39}, {43, 38}, {44, 38}, {45, 37}}},
        LineCase{"Diagonal", {45, 45}, {{40, 40}, {41, 41}, {42, 42}, {43, 43}, {44, 44}}},
        LineCase{"Down", {40, 44}, {{40, 40}, {40, 41}, {40, 42}, {40, 43}}},
        LineCase{"Left", {37, 40}, {{40, 40}, {39, 40}, {38, 40}}},
        LineCase{"ZeroLength", {40, 40}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two lines share the five pixels from (41, 40) to (45, 42) and differ only at the ends:
// forward has its start (40, 40), backward has its own, (46, 43).
TEST(Canvas, ALineAndItsReverseNeedNotMeet) {
  Bitmap forward(80, 80), backward(80, 80);
  Canvas(forward).LineTo(0, 0);  // pen at (0, 0) already: nothing
  Canvas a(forward), b(backward);
  a.MoveTo(40, 40);
  a.LineTo(46, 43);
  b.MoveTo(46, 43);
  b.LineTo(40, 40);
  EXPECT_EQ(PixelsOf(backward, kBlack),
            (Pixels{{46, 43}, {45, 42}, {44, 42}, {43, 41}, {42, 41}, {41, 40}}));
  EXPECT_NE(PixelsOf(forward, kBlack), PixelsOf(backward, kBlack));
}

// The small bitmap stands for a 50 x 30 window of the large one at (100, 100), so both ends move
// by 100: (70, 80) becomes (-30, -20). Stepping that restarted at the clipped edge could round
// differently and shift pixels.
TEST(Canvas, ClippingKeepsThePixelsOfTheWholeLine) {
  // A line that starts and ends outside a small bitmap sets exactly the pixels that the same line
  // sets inside a large one.
  Bitmap large(200, 200), small(50, 30);
  Canvas onLarge(large), onSmall(small);
  onLarge.MoveTo(70, 80);
  onLarge.LineTo(170, 117);
  onSmall.MoveTo(-30, -20);
  onSmall.LineTo(70, 17);
  Pixels expected;
  for (auto [x, y] : PixelsOf(large, kBlack))
    if (x - 100 >= 0 && x - 100 < 50 && y - 100 >= 0 && y - 100 < 30) expected.insert({x - 100, y - 100});
  // Without this, two empty sets would compare equal and a line that missed the window would pass.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(PixelsOf(small, kBlack), expected);
}

// Corner order matters: from (20, 15) to (10, 10) the first corner is filled and the second is
// not, which sets columns 11 to 20 and rows 11 to 15. The other cases cover the usual order,
// clipping at the bitmap's edges and a box of zero width, which fills nothing.
TEST(Canvas, FillRectLeavesOutTheEdgeGivenSecond) {
  struct Case {
    Rect rect;
    Rect filled;  // half-open
  };
  for (const Case& c : {Case{{10, 10, 20, 15}, {10, 10, 20, 15}},
                        Case{{20, 15, 10, 10}, {11, 11, 21, 16}},
                        Case{{-5, -5, 3, 2}, {0, 0, 3, 2}},
                        Case{{10, 10, 10, 20}, {0, 0, 0, 0}},
                        Case{{70, 70, 90, 90}, {70, 70, 80, 80}}}) {
    Bitmap bitmap(80, 80);
    Canvas canvas(bitmap);
    canvas.SetBrushColor(kBlue);
    canvas.FillRect(c.rect);
    Pixels expected;
    for (int y = c.filled.top; y < c.filled.bottom; ++y)
      for (int x = c.filled.left; x < c.filled.right; ++x) expected.insert({x, y});
    EXPECT_EQ(PixelsOf(bitmap, kBlue), expected)
        << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
  }
}

// Rows of a drawing as text: '#' pen, 'o' brush, '.' untouched.
std::vector<std::string> Rows(const Bitmap& bitmap, Rect area) {
  std::vector<std::string> rows;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string row;
    for (int x = area.left; x < area.right; ++x) {
      const Color color = bitmap.Pixel(x, y);
      row += color == kBlack ? '#' : color == kBlue ? 'o' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(Canvas, TheStartMarkerIsTheSystemsSixBySixEllipse) {
  // The start point (50, 60): the box (47, 57)-(53, 63), given either way round.
  for (Rect box : {Rect{47, 57, 53, 63}, Rect{53, 63, 47, 57}}) {
    Bitmap bitmap(80, 80);
    Canvas canvas(bitmap);
    canvas.SetBrushColor(kBlue);
    canvas.Ellipse(box.left, box.top, box.right, box.bottom);
    // The area adds one pixel of margin, so a spill past any side would show. The figure covers
    // columns 47 to 52 and rows 57 to 62; unlike with FillRect, swapped corners do not move it.
    EXPECT_EQ(Rows(bitmap, {46, 56, 54, 64}), (std::vector<std::string>{
                                                  "........",
                                                  "...##...",
                                                  "..#oo#..",
                                                  ".#oooo#.",
                                                  ".#oooo#.",
                                                  "..#oo#..",
                                                  "...##...",
                                                  "........",
                                              }));
  }
}

TEST(Canvas, EllipsesOfOtherBoxes) {
  struct Case {
    Rect box;
    std::vector<std::string> rows;  // the box with a margin of one pixel
  };
  // The smallest boxes are the edge cases: 3 x 3 has room for one brush pixel, 2 x 3 is all pen,
  // and 1 x 1 draws nothing.
  const Case cases[] = {
      {{20, 20, 29, 29},
       {"...........", "....###....", "..##ooo##..", "..#ooooo#..", ".#ooooooo#.", ".#ooooooo#.",
        ".#ooooooo#.", "..#ooooo#..", "..##ooo##..", "....###....", "..........."}},
      {{20, 20, 27, 24},
       {".........", "..#####..", ".#ooooo#.", ".#ooooo#.", "..#####..", "........."}},
      {{20, 20, 23, 23}, {".....", "..#..", ".#o#.", "..#..", "....."}},
      {{20, 20, 22, 23}, {"....", ".##.", ".##.", ".##.", "...."}},
      {{20, 20, 21, 21}, {"...", "...", "..."}},
  };
  for (const Case& c : cases) {
    Bitmap bitmap(80, 80);
    Canvas canvas(bitmap);
    canvas.SetBrushColor(kBlue);
    canvas.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(Rows(bitmap, {c.box.left - 1, c.box.top - 1, c.box.right + 1, c.box.bottom + 1}),
              c.rows)
        << c.box.Width() << "x" << c.box.Height();
  }
}

TEST(Canvas, AnEllipseAtTheEdgeIsClipped) {
  Bitmap bitmap(80, 80);
  Canvas canvas(bitmap);
  canvas.SetBrushColor(kBlue);
  canvas.Ellipse(-3, -3, 3, 3);
  // The box has the start marker's size and is centred on the bitmap's corner, so the marker's
  // lower right quarter remains, its outline unmoved by the clipping.
  EXPECT_EQ(Rows(bitmap, {0, 0, 4, 4}), (std::vector<std::string>{"oo#.", "o#..", "#...", "...."}));
}

TEST(Bitmap, ResizingKeepsWhatFitsAndFillsTheRestWhite) {
  Bitmap bitmap(4, 3);
  Canvas canvas(bitmap);
  canvas.SetBrushColor(kRed);
  canvas.FillRect({0, 0, 4, 3});
  const auto before = bitmap.Version();

  bitmap.SetWidth(6);   // width and height separately, as the resize handler sets them
  bitmap.SetHeight(2);
  EXPECT_EQ(bitmap.Version(), before + 2);
  EXPECT_EQ(bitmap.Width(), 6);
  EXPECT_EQ(bitmap.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(bitmap.Pixel(x, y), x < 4 ? kRed : kWhite) << x << "," << y;
  EXPECT_EQ(bitmap.Pixel(6, 0), kInvalidColor);

  // Row 2 was red until the height went to 2; growing back must give white, so shrinking discards
  // pixels for good.
  bitmap.SetHeight(3);
  EXPECT_EQ(bitmap.Pixel(0, 2), kWhite) << "a row that was cut off does not come back";
  bitmap.SetSize(6, 3);
  EXPECT_EQ(bitmap.Version(), before + 3) << "the same size is no change";
}

TEST(Image, TheFirstCanvasUseSizesThePictureToTheControl) {
  Image image;
  image.SetBounds(0, 0, 209, 281);
  EXPECT_TRUE(image.Picture().Empty());
  // Asking for the canvas is what gives the picture its size. (208, 280) is the last pixel of 209
  // x 281, so a picture one short either way would lose it.
  image.Canvas().SetPixel(208, 280, kBlue);
  EXPECT_EQ(image.Picture().Width(), 209);
  EXPECT_EQ(image.Picture().Height(), 281);
  EXPECT_EQ(image.Picture().Pixel(208, 280), kBlue);
  EXPECT_EQ(image.Picture().Pixel(0, 0), kWhite);
  // Later control resizes leave the picture alone; the program resizes it itself.
  image.SetBounds(0, 0, 300, 300);
  // Asked for again because the first request did the sizing; this one must not stretch the
  // picture to 300.
  image.Canvas();
  EXPECT_EQ(image.Picture().Width(), 209);
}

}  // namespace
}  // namespace ostrel::toolkit
