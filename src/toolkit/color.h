#pragma once
// Colours of the preview drawing. A colour is 0x00RRGGBB, the layout of a 32-bit top-down DIB
// pixel, so that the Win32 peer blits the bitmap's buffer as it is (note: not GDI's COLORREF order).
#include <cstdint>

namespace ostrel::toolkit {

using Color = std::uint32_t;

constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return (Color{red} << 16) | (Color{green} << 8) | Color{blue};
}

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kBlue = Rgb(0, 0, 255);
// What Pixel() answers outside the bitmap.
inline constexpr Color kInvalidColor = 0xFFFFFFFFu;

}  // namespace ostrel::toolkit
