/*
 * Compares a window's style and rectangle with the screen: at 1920 by 1080, only 0, 0, 1920, 1080
 * matches.
 */
#include "trigger/full_screen.h"

namespace ostrel::trigger {

bool IsFullScreen(geometry::Rect windowRect, std::uint32_t exStyle, std::int32_t screenWidth,
                  std::int32_t screenHeight) {
  return (exStyle & winapi::WsExTopmost) != 0 &&
         windowRect == geometry::Rect{0, 0, screenWidth, screenHeight};
}

}  // namespace ostrel::trigger
