// The full-screen test: topmost and exactly the primary screen.
#include "trigger/full_screen.h"

#include <gtest/gtest.h>

#include "platform/winapi_numbers.h"

namespace ostrel::trigger {
namespace {

using winapi::WsExLayered;
using winapi::WsExToolWindow;
using winapi::WsExTopmost;

struct FullScreenCase {
  const char* name;
  // Holds left, top, right and bottom, not a size: {1, 0, 1025, 768} is still 1024 wide but
  // shifted by one pixel.
  geometry::Rect rect;
  std::uint32_t exStyle;
  std::int32_t screenWidth, screenHeight;
  bool fullScreen;
};

constexpr std::uint32_t kTopmost = WsExTopmost;
// The extra bits show that the topmost bit is tested by itself and the whole style value is not
// compared.
constexpr std::uint32_t kTopmostLayeredToolWindow = WsExTopmost | WsExLayered | WsExToolWindow;

TEST(IsFullScreen, TopmostAndExactlyThePrimaryScreen) {
  // The rectangle must equal {0, 0, width, height}. Covering more than the screen, as {-8, -8,
  // 1032, 776} does, fails just like falling one pixel short, and a full-size window without the
  // topmost bit fails too.
  const FullScreenCase cases[] = {
      {"topmost, the whole screen", {0, 0, 1024, 768}, kTopmost, 1024, 768, true},
      {"other styles beside topmost", {0, 0, 1024, 768}, kTopmostLayeredToolWindow, 1024, 768, true},
      {"another screen size", {0, 0, 1920, 1080}, kTopmost, 1920, 1080, true},
      {"the whole screen, not topmost", {0, 0, 1024, 768}, WsExLayered, 1024, 768, false},
      {"topmost, larger than the screen", {-8, -8, 1032, 776}, kTopmost, 1024, 768, false},
      {"topmost, one pixel wider", {0, 0, 1025, 768}, kTopmost, 1024, 768, false},
      {"topmost, one pixel short", {0, 0, 1024, 767}, kTopmost, 1024, 768, false},
      {"topmost, screen-sized but moved", {1, 0, 1025, 768}, kTopmost, 1024, 768, false},
      {"no window (all-zero rectangle)", {0, 0, 0, 0}, kTopmost, 1024, 768, false},
  };
  for (const FullScreenCase& c : cases)
    EXPECT_EQ(IsFullScreen(c.rect, c.exStyle, c.screenWidth, c.screenHeight), c.fullScreen) << c.name;
}

}  // namespace
}  // namespace ostrel::trigger
