#pragma once
// Whole-pixel coordinates on the screen or on the preview image: x grows to the right, y downwards.
// Plain values that the model's direction geometry and the platform's cursor and window calls
// share, so neither depends on the other for them.
#include <cstdint>

namespace ostrel::geometry {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Edges in the system's convention: right and bottom lie just outside the rectangle.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ostrel::geometry
