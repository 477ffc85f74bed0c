#pragma once
// Drawing on a bitmap with the system's conventions, pixel for pixel: a pen of width 1 and a
// solid brush. Every operation clips at the bitmap's edges and notifies the bitmap once.
//
// Lines (LineTo) follow the system's rasterisation of cosmetic lines: the start pixel is drawn,
// the end pixel is not (a zero-length line draws nothing). Along the major axis (the longer of
// |dx|, |dy|; x when equal) every step advances one pixel; the minor coordinate is
// start + round(i * minor / major), where an exact half is rounded towards the start in the
// octants that the system biases and away from it in the others. See canvas.cpp for the table.
//
// Boxes: FillRect(left, top, right, bottom) fills the pixels with left <= x < right and
// top <= y < bottom (right and bottom edge excluded); a box given with right < left or
// bottom < top is ordered first. Ellipse draws in the same half-open box: the outline of the
// ellipse inscribed in it with the pen and the inside with the brush.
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
