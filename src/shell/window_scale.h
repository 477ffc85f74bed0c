#pragma once
// The main window's pixels at the DPI of its monitor: the design's bounds, the layout's distances,
// the smallest size and the font height are pixels at 96 DPI, multiplied by DPI / 96. The
// preview's drawing scale and the recorder's step distance are screen pixels and never scale.
#include <cstdint>

namespace ostrel::shell {

inline constexpr std::int32_t kDesignDpi = 96;

struct WindowScale {
  std::int32_t dpi = kDesignDpi;

  // Rounded to the nearest pixel, halves away from zero (as MulDiv rounds), so that a negative
  // design value (a font height, a place left of the window) scales as its positive one does.
  constexpr std::int32_t operator()(std::int32_t designPixels) const {
    const std::int64_t product = static_cast<std::int64_t>(designPixels) * dpi;
    const std::int64_t half = kDesignDpi / 2;
    return static_cast<std::int32_t>(product >= 0 ? (product + half) / kDesignDpi
                                                  : -((-product + half) / kDesignDpi));
  }
};

}  // namespace ostrel::shell
