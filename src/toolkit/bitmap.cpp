/*
 * Keeps the row-major pixel buffer in step with its width and height. The public setters meet in
 * SetSize, which reallocates through Resize and then notifies through Touch; the constructor calls
 * Resize alone, so a new bitmap still has version 0. Single pixel writes do not notify, so drawing
 * code calls Touch when it has finished.
 */
#include "toolkit/bitmap.h"

#include <algorithm>

namespace ostrel::toolkit {

Bitmap::Bitmap(std::int32_t width, std::int32_t height) { Resize(width, height); }

void Bitmap::SetWidth(std::int32_t width) { SetSize(width, height_); }
void Bitmap::SetHeight(std::int32_t height) { SetSize(width_, height); }

void Bitmap::SetSize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  Resize(width, height);
  Touch();
}

void Bitmap::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                            kWhite);
  const std::int32_t keptWidth = std::min(width, width_);
  const std::int32_t keptHeight = std::min(height, height_);
  // Old and new rows differ in length, so they are copied one by one: from 4 x 3 to 2 x 5, row 1
  // moves from offset 4 to offset 2.
  for (std::int32_t y = 0; y < keptHeight; ++y)
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keptWidth,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
}

Color Bitmap::Pixel(std::int32_t x, std::int32_t y) const {
  if (!Contains(x, y)) return kInvalidColor;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Color color) {
  if (!Contains(x, y)) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = color;
}

void Bitmap::Touch() {
  ++version_;
  if (OnChange) OnChange();
}

}  // namespace ostrel::toolkit
