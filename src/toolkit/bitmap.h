#pragma once
// The preview's picture: a portable 32-bit pixel buffer, rows top-down, 0x00RRGGBB (color.h).
// The Win32 peer only blits it, so what the tests see is what the screen shows.
#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/color.h"

namespace ostrel::toolkit {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Resizing keeps the pixels that still fit at their place and fills the new area white.
  // A negative size counts as 0.
  void SetWidth(std::int32_t width);
  void SetHeight(std::int32_t height);
  void SetSize(std::int32_t width, std::int32_t height);
  // True until the first size is given (the image then sizes it to the control).
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // kInvalidColor outside the bitmap.
  Color Pixel(std::int32_t x, std::int32_t y) const;
  // Outside the bitmap: clipped, nothing happens. Does not notify (see Touch).
  void SetPixel(std::int32_t x, std::int32_t y, Color color);
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

  // Row-major, Width() * Height() entries.
  const std::vector<Color>& Pixels() const { return pixels_; }

  // Grows on every change (a finished drawing operation or a resize), so a peer can tell whether
  // to repaint; OnChange runs after it grows.
  std::uint64_t Version() const { return version_; }
  void Touch();
  std::function<void()> OnChange;

 private:
  void Resize(std::int32_t width, std::int32_t height);
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<Color> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace ostrel::toolkit
