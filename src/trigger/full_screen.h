#pragma once
// When the window in front counts as full-screen, so that the trigger steps aside for a game, a
// presentation or a video.
#include <cstdint>

#include "base/screen_geometry.h"
#include "platform/winapi_numbers.h"

namespace ostrel::trigger {

// Topmost, and exactly the primary screen: left 0, top 0, right its width, bottom its height. A
// window that covers the screen without being topmost, or reaches beyond it, is not.
bool IsFullScreen(geometry::Rect windowRect, std::uint32_t exStyle, std::int32_t screenWidth,
                  std::int32_t screenHeight);

}  // namespace ostrel::trigger
