#pragma once
// Drawing on a bitmap with the system's conventions, pixel for pixel: a pen of width 1 and a
// solid brush. Every operation clips at the bitmap's edges and notifies the bitmap once.
//
// Lines (LineTo) follow the system's rasterisation of cosmetic lines: with n = max(|dx|, |dy|),
// n pixels are set, the start pixel included and the end pixel left out (a zero-length line sets
// nothing). Pixel i steps i along the major axis; on the minor axis it takes the whole coordinate
// nearest to start + i * dminor / n, an exact half going to the smaller coordinate (up for a
// mostly horizontal line, left for a mostly vertical one) whichever way the line runs. A line and
// its reverse can therefore differ, as on the screen.
//
// Boxes: FillRect(left, top, right, bottom) fills left <= x < right, top <= y < bottom: the
// right and bottom edge are left out. Given the wrong way round, the edge given second is still
// the one left out (right < x <= left). Ellipse orders its box, then draws in it the outline of
// the inscribed ellipse with the pen and the inside with the brush, right and bottom edge left
// out; a 6 x 6 box (47, 57)-(53, 63) gives rows of 2, 4, 6, 6, 4, 2 pixels, the outline being the
// first and last pixel of each row and both whole end rows. canvas.cpp states the rule.
#include <cstdint>

#include "toolkit/bitmap.h"
#include "toolkit/color.h"
#include "toolkit/peer.h"

namespace ostrel::toolkit {

class Canvas {
 public:
  explicit Canvas(Bitmap& bitmap) : bitmap_(bitmap) {}

  Color PenColor() const { return penColor_; }
  void SetPenColor(Color color) { penColor_ = color; }
  // The brush is always solid.
  Color BrushColor() const { return brushColor_; }
  void SetBrushColor(Color color) { brushColor_ = color; }

  Point PenPos() const { return penPos_; }
  void SetPenPos(Point position) { penPos_ = position; }
  void MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
  // Draws from PenPos to (x, y) without the end pixel; PenPos becomes (x, y).
  void LineTo(std::int32_t x, std::int32_t y);

  // With the brush colour.
  void FillRect(Rect rect);
  void Ellipse(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  Color Pixel(std::int32_t x, std::int32_t y) const { return bitmap_.Pixel(x, y); }
  void SetPixel(std::int32_t x, std::int32_t y, Color color);

  Bitmap& Target() { return bitmap_; }

 private:
  Bitmap& bitmap_;
  Color penColor_ = kBlack;
  Color brushColor_ = kWhite;
  Point penPos_{};
};

}  // namespace ostrel::toolkit
